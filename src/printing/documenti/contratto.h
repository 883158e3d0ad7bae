// The terms on which a booking is let, as the receipt prints them.
#pragma once

#include "store/tables.h"

#include <QStringList>

namespace torvela {

/// A booking with all that its receipt says about it.
struct Ricevuta {
    QString numero;
    QString data;
    Agenzia agenzia;
    Prenotazione prenotazione;
    Cliente cliente;
    Appartamento appartamento;
    QString proprietario;
    QString via;
    QString nota;
    Importo cauzione_dovuta;
};

struct Orari {
    QString ingresso;
    QString uscita;
};

/// None for up to 9 nights, whose hours are in article 5 b, and none for exactly 17.
Orari orari_del_soggiorno(const Ricevuta& ricevuta);

/// Whether a booking's fee, cleaning or security deposit was paid when it was taken.
inline bool versato(const QString& voce)
{
    return Importo::da(voce).positivo();
}

/// The ten articles, a text for each row.
QStringList condizioni(const Ricevuta& ricevuta);

} // namespace torvela

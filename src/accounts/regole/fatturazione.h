// The rules of an invoice: its totals, whom it is made out to and the amount to propose.
#pragma once

#include "common/parole.h"
#include "store/tables.h"

#include <vector>

namespace torvela {

/// Each to the cent, so that the printed parts add up to the printed total.
struct TotaliFattura {
    std::optional<Importo> iva;
    std::optional<Importo> ritenuta;
    Importo totale;
};

/// The withholding is added to the taxable amount, as on every invoice already stored.
TotaliFattura totali_fattura(Importo imponibile, TipoIva tipo, Percentuale aliquota);

/// The whole euros of the rent of each of the client's bookings of the year.
Importo imponibile_cliente(const Prenotazioni& prenotazioni, const QString& codice);

/// A client or an owner, as far as an invoice is concerned.
struct Persona {
    Destinatario registro = Destinatario::cliente;
    QString codice;
    QString nome;
    QString via;
    QString cap;
    QString citta;
    QString provincia;
    QString codice_fiscale;
    QString rapporto; ///< of an owner
};

/// All whose name begins so, in the order of their register.
std::vector<Persona> cerca_cliente(const Archivio& archivio, const QString& nome_cercato);
std::vector<Persona> cerca_proprietario(const Archivio& archivio, const QString& nome_cercato);

/// Nothing when the register no longer has the person.
std::optional<Persona> intestatario_di(const Archivio& archivio, const Fattura& fattura);

} // namespace torvela

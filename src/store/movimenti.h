// The one rule for what a money movement is. The file has no field for the kind, and its columns
// change meaning with it, so every reader goes through leggi_movimenti().
#pragma once

#include "store/tables.h"

#include <vector>

namespace torvela {

enum class TipoMovimento {
    sconosciuto,  ///< an empty or unreadable line
    prenotazione, ///< what was paid when the booking was taken
    acconto,      ///< a further deposit
    saldo,
    revoca,
    rimborso_cauzione,
    spesa,
    pagamento_proprietario,
};

/// A movement with each amount under its true name. Money given back to a client is negative.
struct MovimentoLetto {
    int numero = 0;
    TipoMovimento tipo = TipoMovimento::sconosciuto;
    QDate data;
    QString proprietario;
    QString appartamento; ///< trimmed; empty on a payment to an owner
    int prenotazione = 0; ///< booking number; 0 on an expense and on a payment to an owner
    int spesa = 0;        ///< expense number; 0 on anything else
    Importo acconto;
    Importo saldo;   ///< rent, never the agency's fee
    Importo diritti; ///< the agency's fee
    Importo pulizia;
    Importo cauzione;
    Importo uscita; ///< the expense, or the sum paid to the owner
};

/// One entry a row, in file order.
std::vector<MovimentoLetto> leggi_movimenti(const Saldi& saldi, const Prenotazioni& prenotazioni);

/// The security deposit that the agency holds for a booking: all that came in less all refunds.
Importo cauzione_trattenuta(const std::vector<MovimentoLetto>& movimenti, int prenotazione);

/// A computed number as the movements file has it: its sign or a blank before, a blank after.
QString numero_nel_movimento(Importo valore);

} // namespace torvela

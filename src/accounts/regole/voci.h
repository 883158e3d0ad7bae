// The money movements that touch an owner's account, as the statement and the movements list share
// them. The agency's fee, the cleaning and the security deposit are not the owner's money.
#pragma once

#include "store/tables.h"

#include <vector>

namespace torvela {

enum class Causale {
    acconto, ///< a deposit; negative when given back on a revocation
    saldo,
    pagamento, ///< to the owner
    spesa,
};

struct Voce {
    Causale causale = Causale::acconto;
    QDate data;
    std::optional<Proprietario> proprietario; ///< nothing when the registers lead to no owner
    QString appartamento;
    QString descrizione;
    Prenotazione prenotazione; ///< empty unless this is rent of a booking of the year
    Importo importo;

    bool di_affitto() const { return causale == Causale::acconto || causale == Causale::saldo; }
    /// The description, filled to the column that its kind has in every list.
    QString descrizione_in_colonna() const;
};

/// Those of the working year, in the order in which they were recorded. Refuses a damaged file,
/// whose unread lines would take money out of an account unnoticed.
std::vector<Voce> leggi_voci(const Archivio& archivio);

/// Blanks for a null date.
QString in_colonna(QDate data);

} // namespace torvela

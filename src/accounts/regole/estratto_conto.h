// An owner's account for the working year: its lines and its totals.
#pragma once

#include "accounts/regole/voci.h"
#include "printing/documenti/documenti.h"

namespace torvela {

struct EstrattoConto {
    std::vector<Voce> voci; ///< the account's, in the order in which they were recorded
    Importo affitti;
    Importo spese;
    Importo pagato;
    /// The agency's share, to the cent so that the lines add up. An owner under contract owes none.
    std::optional<Importo> provvigione;
    QString percentuale; ///< of the agency's share, as the settings give it

    /// What is still due to the owner, to the cent: paying it leaves exactly zero.
    Importo residuo() const;
    /// As listed and printed: a line a movement, then the agency's share and what is due.
    std::vector<RigaEstratto> righe() const;
};

/// The account of the owner with that code, whoever else bears his name. With a filter, the totals
/// too cover that kind alone: money is paid and invoiced from the account without one.
EstrattoConto calcola_estratto_conto(const Archivio& archivio, const Proprietario& proprietario,
                                     std::optional<Causale> filtro = {});

} // namespace torvela

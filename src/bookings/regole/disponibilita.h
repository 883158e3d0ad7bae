// The search for free periods, and the line that shows one.
#pragma once

#include "printing/documenti/documenti.h"

namespace torvela {

/// What a free period must meet. Whatever is left unset lets every period through.
struct CriteriDisponibilita {
    std::optional<Soggiorno> giorni; ///< it begins on the first day, and ends by the last
    int mese = 0;                    ///< in which it begins, from 1
    std::optional<QString> appartamento;
    std::optional<QString> via;
    bool con_giardino = false;
    std::optional<QString> tipo;
};

/// In table order. The names of an apartment or an owner that is not registered are empty.
std::vector<RigaDisponibilita> cerca_disponibilita(const Periodi& periodi, const Immobili& immobili,
                                                   const CriteriDisponibilita& criteri);

QString testo_disponibilita(const RigaDisponibilita& riga);

} // namespace torvela

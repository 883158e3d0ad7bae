/*
 * Works out the dates that follow from an edit and tests a row for overlaps, on plain data,
 * changing at most the edited row and the vacant ones below it.
 */
#include "owners_apartments/calendario/date_righe.h"

#include <algorithm>
#include <ranges>

namespace torvela {
namespace {

void preimposta_vuote(DateRighe& righe, int riga, QDate giorno)
{
    for (DateRiga& sotto : righe | std::views::drop(riga + 1)) {
        if (sotto.vuota)
            sotto.giorni = {giorno, giorno};
    }
}

/// The last of the rows in use that run on from this one.
int ultima_in_uso(const DateRighe& righe, int riga)
{
    while (riga + 1 < std::ssize(righe) && !righe[riga + 1].vuota)
        ++riga;
    return riga;
}

} // namespace

void adegua_dataf(DateRighe& righe, int riga)
{
    // With rows 0 to 2 in use and row 2 ending on 15 June, an edit of row 0 starts the vacant rows
    // on 16 June.
    preimposta_vuote(righe, riga, righe[ultima_in_uso(righe, riga)].giorni.al.addDays(1));
}

void adegua_data(DateRighe& righe, int riga)
{
    Soggiorno& giorni = righe[riga].giorni;
    giorni.al = giorni.dal.addDays(1);
    if (ultima_in_uso(righe, riga) == riga)
        preimposta_vuote(righe, riga, giorni.al);
    else
        adegua_dataf(righe, riga);
}

bool controlla_periodi(const DateRighe& righe, int riga)
{
    const Soggiorno scelti = righe[riga].giorni;
    return std::ranges::none_of(righe | std::views::take(riga), [&](const DateRiga& sopra) {
        // Partly booked periods are passed over, so they do not bar new days.
        return !sopra.occupata && sopra.giorni.racchiude_un_estremo_di(scelti);
    });
}

} // namespace torvela

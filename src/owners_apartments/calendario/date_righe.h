// How the dates of the calendar's rows follow one another, and when they clash. No windows here.
//
// Rows count from 0, and `riga` is always one in use. Only that row and the vacant ones ever
// change: any other holds a period, whose dates would go to the file with its next price.
#pragma once

#include "common/date.h"

#include <vector>

namespace torvela {

struct DateRiga {
    Soggiorno giorni;
    bool vuota = false;    ///< neither open nor showing a period
    bool occupata = false; ///< its period is partly taken by a booking
};

using DateRighe = std::vector<DateRiga>;

/// After a last day: the vacant rows below start on the day after the row above the first of them.
void adegua_dataf(DateRighe& righe, int riga);

/// After a first day: the row's last day and the vacant rows below go to the next day. Where other
/// periods lie between, the vacant rows still follow the last of those.
void adegua_data(DateRighe& righe, int riga);

/// False when the row begins or ends strictly inside a row above it. Sharing an end day or
/// enclosing a period passes, which is how a month is offered beside its two fortnights.
bool controlla_periodi(const DateRighe& righe, int riga);

} // namespace torvela

// The letting periods of the working year, kept in step with the bookings.
#pragma once

#include "store/regole_periodi.h"
#include "store/tables.h"

namespace torvela {

/// The periods of one apartment.
Calendario calendario_di(const Periodi& periodi, QStringView appartamento);

/// Refuses days that run backwards or beyond a year, and a price for no night.
void controlla_giorni(const Periodo& periodo);

/// Whether it is free or kept for the owner, and yet shares a night with a booking.
bool copre_notti_affittate(const Periodo& periodo, const Prenotazioni& prenotazioni);

/// Stores a period of the calendar over the one with this number or, with 0, as a new one, and
/// returns its number. A free or owner's period over nights that are let is stored as "OCC".
/// Refused for an apartment that is not in the register.
int salva_periodo(const Archivio& archivio, int numero, Periodo periodo);

/// The later periods move up by one, and the bookings' period numbers follow them.
void cancella_periodo(const Archivio& archivio, int numero);

/// Replaces the calendar of a year with the periods of another, all free. Refused when that year
/// has a booking that is not revoked.
void trasferisci_periodi(const Archivio& archivio, int anno_origine, int anno_destinazione);

/// The last step of a booking and of its revocation: brings the periods in line with the booking
/// as the transaction now has it. Refuses a new booking whose period or nights are taken,
/// or that has no night in its period.
void aggiorna_periodi(Transazione& t, int prenotazione, int anno_gestione);

} // namespace torvela

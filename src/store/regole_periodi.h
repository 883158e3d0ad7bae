// How a booking and its revocation change the states of an apartment's periods. No files here.
#pragma once

#include "store/record.h"

#include <map>
#include <vector>

namespace torvela {

/// The periods of one apartment by record number, that is in table order.
using Calendario = std::map<int, Periodo>;

/// A booking, as the calendar sees it.
struct Occupazione {
    Soggiorno giorni;
    int periodo = 0; ///< its own period's record number
};

// `attive` are the apartment's bookings that are not revoked, once the change has been made.
void prenota_periodi(Calendario& calendario, const Occupazione& nuova,
                     const std::vector<Occupazione>& attive, int anno_gestione);
void libera_periodi(Calendario& calendario, const Occupazione& revocata,
                    const std::vector<Occupazione>& attive);

/// Takes off offer every free period that shares a night with a booking.
void occupa_notti_affittate(Calendario& calendario, const std::vector<Occupazione>& attive);

bool notti_affittate(const Soggiorno& giorni, const std::vector<Occupazione>& attive);

} // namespace torvela

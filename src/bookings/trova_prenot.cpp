/*
 * Puts a Ristampa panel in a window of its own; carica() comes last, once the panel's controls
 * stand on the page.
 */
#include "bookings/trova_prenot.h"

#include "panels/intestazione.h"

namespace torvela {

TROVA_PRENOT::TROVA_PRENOT(const Contesto& contesto)
    : Window("TROVA_PRENOT", "TROVA PRENOTAZIONE"),
      ristampa(*this, contesto, Ristampa::Sede::trova_prenotazione)
{
    set_page(intestazione(*this, contesto.archivio, {label({}, "TROVA PRENOTAZIONE").title()}),
             ristampa.riquadro(), {stretch(), exit_button("USCITA")});
    ristampa.carica();
}

} // namespace torvela

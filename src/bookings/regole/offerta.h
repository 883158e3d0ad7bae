// What is offered to a client before anything is stored: apartments, free periods, days, deposit.
#pragma once

#include "desktop/line.h"
#include "store/periodi.h"

namespace torvela {

/// A period of the table, with its days as the clerk may have changed them.
struct PeriodoScelto {
    int numero = 0;
    Soggiorno giorni;
    Importo prezzo;
};

/// "0012-VIA ROMA" for each apartment, sorted, and keyed by its row.
Lines elenco_appartamenti(const Immobili& immobili);

/// "6" for "4+2"; any other text as it is.
QString posti_letto(const Appartamento& appartamento);

/// What the client is asked to pay on booking.
Importo acconto_proposto(Importo affitto);

Calendario periodi_liberi(const Periodi& periodi, QStringView appartamento);

/// The days of each period that the owner keeps and that shares a night with the stay.
std::vector<Soggiorno> giorni_del_proprietario(const Periodi& periodi, QStringView appartamento,
                                               const Soggiorno& soggiorno);

/// First and last days count as inside.
bool giorno_compreso(const Calendario& calendario, QDate giorno);

/// Past the period's last day, but in the same month: likelier a slip than a longer stay.
bool oltre_il_periodo(const Periodo& periodo, QDate partenza);

/// The first free period from row `da` on, in steps of 1 or -1; 0 when the run of this apartment's
/// rows ends before one is met.
int prossimo_periodo_libero(const Periodi& periodi, QStringView appartamento, int da, int passo);

/// One of the two days falls strictly inside another period of the same apartment, in any state.
bool invade_altro_periodo(const Periodi& periodi, int numero, const Soggiorno& giorni);

} // namespace torvela

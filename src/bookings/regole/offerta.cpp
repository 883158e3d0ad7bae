/*
 * Small rules used while an offer is being put together: they list apartments, propose a deposit,
 * find free periods and check chosen days against the period table. They only read the tables they
 * are given and keep nothing between calls; where periods must be left out, they are removed from
 * a local calendar.
 */
#include "bookings/regole/offerta.h"

namespace torvela {

Lines elenco_appartamenti(const Immobili& immobili)
{
    QStringList voci;
    for (const Appartamento& appartamento : immobili.appartamenti)
        voci << con_zeri(appartamento.codice) + u'-' + immobili.via_di(appartamento.codice);
    // Numbering comes before sorting, so each entry keeps the key of its own apartment when its
    // place in the list changes.
    return sorted(numbered(voci));
}

QString posti_letto(const Appartamento& appartamento)
{
    const QStringList addendi = appartamento.posti_letto.split(u'+');
    // Just two numeric parts are added up; "4", "4+2+1" or a part that is not a number returns the
    // text untouched.
    if (addendi.size() != 2 || !leggi_numero(addendi[0]) || !leggi_numero(addendi[1]))
        return appartamento.posti_letto;
    return QString::number(numero(addendi[0]) + numero(addendi[1]));
}

Importo acconto_proposto(Importo affitto)
{
    return affitto.percento(Percentuale{33});
}

Calendario periodi_liberi(const Periodi& periodi, QStringView appartamento)
{
    Calendario liberi = calendario_di(periodi, appartamento);
    std::erase_if(liberi, [](const auto& voce) { return !voce.second.libero(); });
    return liberi;
}

std::vector<Soggiorno> giorni_del_proprietario(const Periodi& periodi, QStringView appartamento,
                                               const Soggiorno& soggiorno)
{
    std::vector<Soggiorno> giorni;
    for (const auto& [numero, periodo] : calendario_di(periodi, appartamento)) {
        // The state is trimmed before the comparison, as it may carry blanks. The row returned is
        // the owner's whole period, not just the nights shared with the stay.
        if (periodo.stato.trimmed() == stato_periodo::del_proprietario &&
            periodo.giorni().condivide_notti(soggiorno))
            giorni.push_back(periodo.giorni());
    }
    return giorni;
}

bool giorno_compreso(const Calendario& calendario, QDate giorno)
{
    return std::ranges::any_of(
        calendario, [giorno](const auto& voce) { return voce.second.giorni().contiene(giorno); });
}

// For a period ending on 15 July, 20 July is true but 2 August is false. Months are compared
// without their year.
bool oltre_il_periodo(const Periodo& periodo, QDate partenza)
{
    return partenza.month() == periodo.al.month() && partenza > periodo.al;
}

int prossimo_periodo_libero(const Periodi& periodi, QStringView appartamento, int da, int passo)
{
    // Row `da` is itself a candidate. The walk stops at the first row of another apartment, so it
    // relies on an apartment's rows standing together.
    for (int riga = da;
         periodi.contiene(riga) && stesso_codice(periodi[riga].appartamento, appartamento);
         riga += passo) {
        if (periodi[riga].libero())
            return riga;
    }
    return 0;
}

bool invade_altro_periodo(const Periodi& periodi, int numero, const Soggiorno& giorni)
{
    Calendario altri = calendario_di(periodi, periodi[numero].appartamento);
    // The period being changed is taken out first, or its own days would be compared with
    // themselves.
    altri.erase(numero);
    return std::ranges::any_of(altri | std::views::values, [&](const Periodo& altro) {
        return altro.giorni().racchiude_un_estremo_di(giorni);
    });
}

} // namespace torvela

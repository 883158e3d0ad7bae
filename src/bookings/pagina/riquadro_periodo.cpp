/*
 * Lists the free periods, reports the one clicked to the page, and checks single days against the
 * same list. The page supplies the periods through elenca, invita brings the list into view in
 * place of the waiting text, and mostra displays the period chosen. liberi_ is what links them:
 * the lines, the clicks and the day checks all draw on it.
 */
#include "bookings/pagina/riquadro_periodo.h"

namespace torvela::pagina {

RiquadroPeriodo::RiquadroPeriodo(Window& pagina,
                                 std::function<void(const PeriodoScelto&)> alla_scelta,
                                 Handler alla_modifica)
    : pagina_(pagina)
{
    attesa_.subtitle().setAlignment(Qt::AlignCenter);
    elenco_.setAccessibleName("PERIODI LIBERI");
    elenco_.on_click([this, alla_scelta = std::move(alla_scelta)] {
        // Zero means that no line is chosen. Other keys come from elenca, which took them from
        // liberi_, so at() finds them.
        if (const int n = elenco_.key())
            alla_scelta({n, liberi_.at(n).giorni(), Importo::da(liberi_.at(n).prezzo)});
    });
    elenco_.on_double_click(std::move(alla_modifica));
}

Frame& RiquadroPeriodo::riquadro()
{
    return pagina_
        .frame("PERIODO ", grid({{grow(row({invito_, freccia_, stretch()})), {}},
                                 {overlay({attesa_, elenco_}),
                                  form({{"DAL", dal_.posto()}, {"AL", al_.posto()}})}}))
        .named("Frame1");
}

void RiquadroPeriodo::svuota()
{
    // Empties the contents but leaves the list visible or hidden as it was; pulisci is what brings
    // the waiting text back.
    elenca({});
    mostra({});
    invito_.hide();
    freccia_.hide();
}

void RiquadroPeriodo::pulisci()
{
    svuota();
    elenco_.hide();
    attesa_.show();
}

void RiquadroPeriodo::elenca(Calendario liberi)
{
    liberi_ = std::move(liberi);
    Lines righe;
    // The line carries the period's own number instead of its position, so a click leads straight
    // back to its entry in liberi_.
    for (const auto& [n, periodo] : liberi_)
        righe.push_back({data_breve(periodo.dal) + " - " + data_breve(periodo.al), n});
    elenco_.fill(righe);
}

void RiquadroPeriodo::invita()
{
    attesa_.hide();
    invito_.show();
    freccia_.show();
    elenco_.show();
    elenco_.focus();
}

void RiquadroPeriodo::mostra(const PeriodoScelto& scelto)
{
    numero_ = scelto.numero;
    dal_.mostra(scelto.giorni.dal);
    al_.mostra(scelto.giorni.al);
    elenco_.highlight(numero_); // The period picker may have moved on from the line clicked.
}

bool RiquadroPeriodo::controlla_giorno(QDate giorno)
{
    if (giorno_compreso(liberi_, giorno))
        return true;
    pagina_.tell("LA DATA SCELTA NON E' COMPRESA NEI PERIODI LIBERI");
    return false;
}

bool RiquadroPeriodo::controlla_partenza(QDate giorno)
{
    const auto scelto = liberi_.find(numero_);
    // Without a chosen period, or with a day that does not go beyond it, the ordinary check and
    // its message apply.
    if (scelto == liberi_.end() || !oltre_il_periodo(scelto->second, giorno))
        return controlla_giorno(giorno);
    // Only a warning, as long as the stay runs on into another free period.
    pagina_.tell("LA DATA SCELTA  E' MAGGIORE DEL PERIODO SCELTO ");
    // With free periods 1-8 June and 8-15 June and the first one chosen, leaving on 12 June brings
    // the warning and is accepted. Leaving on 20 June brings the same warning and is turned down.
    return giorno_compreso(liberi_, giorno);
}

} // namespace torvela::pagina

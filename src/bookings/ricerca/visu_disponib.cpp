/*
 * Runs a search from criteria to list, and from a listed row to the window that edits its period.
 * The filter calls back into vedi_periodi(), which hands its results to elenca(); that keeps
 * trovate and the list box in step. Printing and opening a period both read trovate, so the list
 * must not be filled by another way.
 */
#include "bookings/ricerca/visu_disponib.h"

#include "bookings/pagina/modperiodi.h"
#include "panels/intestazione.h"

namespace torvela {

// Members are built in the order of their declaration: immobili is ready for the filter, but
// elenco is bound after it. A filter must therefore not call cerca or svuota while it is being
// built.
visu_disponib::visu_disponib(const Contesto& contesto, Ricerca ricerca)
    : Window("visu_disponib", "DISPONIBILITA'"), contesto(contesto),
      filtro(ricerca::Filtro::per(ricerca,
                                  {.finestra = *this,
                                   .immobili = immobili,
                                   .anno = contesto.archivio.anno_gestione(),
                                   .cerca = [this](const auto& criteri) { vedi_periodi(criteri); },
                                   .svuota = [this] { elenca({}); }}))
{
    elenco.fixed_pitch().fits(109, 17).headings({{"NUMERO PROGR.", 0, 7, Qt::AlignHCenter},
                                                 {"NUMERO APPART.", 8, 7, Qt::AlignHCenter},
                                                 {"PROPRIETARIO", 16, 24},
                                                 {"VIA DELL'APPARTAMENTO", 43, 24},
                                                 {"DATA INIZIO", 70, 10},
                                                 {"DATA FINE", 83, 10},
                                                 {"IMPORTO AFFITTO", 96, 8, Qt::AlignRight}});
    elenco.on_click([this] { apri_periodo(); });
    // Reads trovate at the moment of the click, so it prints the latest search.
    const auto stampa = [this] { stampa_elenco_disponibilita(this->contesto.stampante, trovate); };

    set_page(
        intestazione(*this, contesto.archivio,
                     {label("Label1", "DISPONIBILITA' - " + contesto.anno()).title()}),
        column({filtro->riquadro(), grow(elenco)}),
        {stretch(), button("stampa", "print", "STAMPA").on_click(stampa), exit_button("ESCI")});
}

void visu_disponib::vedi_periodi(const CriteriDisponibilita& criteri)
{
    elenca({}); // A search that a damaged file refuses must leave no earlier answer standing.
    // The periods are loaded again for each search, while immobili is the one object built with
    // the window.
    elenca(cerca_disponibilita(carica_periodi(contesto.archivio), immobili, criteri));
    if (trovate.empty())
        tell("NON E' STATA TROVATA NESSUNA DISPONIBILITA' !! ", ricerca::titolo_avvisi);
}

void visu_disponib::elenca(std::vector<RigaDisponibilita> righe)
{
    trovate = std::move(righe);
    QStringList testi;
    for (const RigaDisponibilita& riga : trovate)
        testi << testo_disponibilita(riga);
    elenco.fill(numbered(testi));
}

void visu_disponib::apri_periodo()
{
    if (elenco.key() == 0)
        return;
    // Keys count from 1, because 0 means that no row is chosen: key 3 is trovate[2].
    const RigaDisponibilita& riga = trovate[elenco.key() - 1];
    open<ModPeriodi>(Meanwhile::disable_me, contesto, riga.periodo,
                     ModPeriodi::Titolare{riga.appartamento, riga.proprietario, riga.via});
}

} // namespace torvela

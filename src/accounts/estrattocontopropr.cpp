/*
 * Shows the statement of one owner's account for the year, whole or narrowed to one kind of entry,
 * prints it, and opens the expenses, balance and summary of the same owner. Activation, a change
 * of owner, a filter and printing all lead to calcola(), which fills `righe`; the list and the
 * printed sheet are both made from it. The filter is not stored apart: it is read from the check
 * boxes, of which filtra() leaves at most one checked.
 */
#include "accounts/estrattocontopropr.h"

#include "accounts/saldoproprietario.h"
#include "accounts/sintesicontoprop.h"
#include "accounts/spese.h"
#include "panels/intestazione.h"

namespace torvela {

EstrattoContoPropr::EstrattoContoPropr(const Contesto& contesto)
    : Window("EstrattoContoPropr", "ESTRATTO CONTO PROPRIETARIO"), contesto(contesto)
{
    elenco.headings({{"DATA", 0, 10},
                     {"CAUSALE", 12, 30},
                     {"APP.", 44, 4},
                     {"DAL", 49, 10},
                     {"AL", 60, 10},
                     {"IMPORTO €", 75, 10, Qt::AlignRight}});
    // The right edge of the last column: it starts at 75 and is 10 wide.
    elenco.amounts_end_at(85);
    // The handlers keep references to the elements of `filtri`, which must therefore not be moved
    // or removed while the window exists.
    Items caselle{"MOSTRA SOLO"};
    for (const Filtro& voce : filtri)
        caselle.push_back(voce.casella.on_click([this, &voce] { filtra(voce.casella); }));
    caselle.push_back(stretch());

    Button& altro = button("cambia", "change", "CAMBIA").on_click([this] { cambia(); });
    Button& spesa = button("insspese", "expense", "SPESE");
    Button& saldo = button("SALDIPROP", "euro", "SALDO");
    set_width(9915);
    set_page(intestazione(*this, contesto.archivio,
                          {label("Label1", "ESTRATTO CONTO").title(),
                           label("Label3", " ANNO DI GESTIONE  " + contesto.anno()).subtitle()},
                          row({citta, data})),
             column({frame({}, column({form({{label("Label2", "PROPRIETARIO").subtitle(),
                                              row({grow(scelta.posto()), altro})}}),
                                       row(caselle)})),
                     grow(elenco)}),
             {spesa, saldo, sintesi, stretch(),
              button("STAMPA", "print", "STAMPA").primary().on_click([this] { stampa(); }),
              exit_button("ESCI")});

    // The owner is asked for at the click, not now, so the new window gets whoever is chosen at
    // that moment.
    spesa.on_click([this, &contesto] {
        hand_over(desktop().create<spese>(contesto, scelta.scelto()), Afterwards::keep_me);
    });
    saldo.on_click([this, &contesto] {
        hand_over(prepara_saldo(desktop(), contesto, scelta.scelto(), "DETTAGLI ESTRATTO CONTO"),
                  Afterwards::keep_me);
    });
    sintesi.on_click([this, &contesto] {
        hand_over(desktop().create<SINTESICONTOPROP>(contesto, scelta.scelto()),
                  Afterwards::keep_me);
    });
}

void EstrattoContoPropr::activate()
{
    citta.set_text(carica_agenzia(contesto.archivio).localita());
    data.set_text(data_breve(contesto.oggi()));
    // Must come before calcola(), which works on the owner chosen here.
    scelta.ricarica();
    calcola();
}

std::optional<Causale> EstrattoContoPropr::filtro() const
{
    for (const auto& [casella, causale] : filtri) {
        if (casella.isChecked())
            return causale;
    }
    // With no box checked there is no filter, and the entries of every kind are wanted.
    return {};
}

// If A is checked and the user checks B, the loop finds A, unchecks it and returns. A's handler
// then calls this again with A unchecked: the loop finds nothing to do, and the statement is
// worked out once, with B as the filter.
void EstrattoContoPropr::filtra(const CheckBox& toccata)
{
    for (const Filtro& altro : filtri) {
        if (toccata.isChecked() && altro.casella.isChecked() && &altro.casella != &toccata) {
            altro.casella.set_checked(false); // Its own handler does the rest.
            return;
        }
    }
    // The summary is offered only for the whole statement.
    sintesi.setVisible(!filtro());
    calcola();
}

void EstrattoContoPropr::calcola()
{
    // Emptied first: should a file fail, one owner's lines must not stay under another's name.
    righe.clear();
    elenco.fill({});
    if (!scelta.scelto())
        return;

    righe = calcola_estratto_conto(contesto.archivio, *scelta.scelto(), filtro()).righe();
    Lines linee;
    for (const RigaEstratto& riga : righe)
        linee.push_back({riga.testo + riga.importo});
    elenco.fill(linee);
}

void EstrattoContoPropr::cambia()
{
    // The filters go with the previous owner. Unchecking a box recalculates through its handler,
    // but if none was checked no handler runs, hence the call at the end.
    scelta.cambia();
    for (const Filtro& voce : filtri)
        voce.casella.set_checked(false);
    calcola();
}

void EstrattoContoPropr::stampa()
{
    calcola(); // An account that was refused must not go out as an empty one.
    // Without an owner the heading is printed with blank name and address, and `righe` is empty.
    const Proprietario proprietario = scelta.scelto().value_or(Proprietario{});
    stampa_estratto_conto(contesto.stampante,
                          {proprietario.nominativo, proprietario.via, proprietario.citta}, righe);
}

} // namespace torvela

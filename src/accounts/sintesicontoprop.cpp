/*
 * Shows the yearly totals of an owner's account, with one button back to the statement and another
 * on to the payment. The constructor lays out the page, connects the buttons and, given an owner,
 * has mostra calculate the account and fill the boxes. The totals are those of the moment of
 * opening: no other method here refills them.
 */
#include "accounts/sintesicontoprop.h"

#include "accounts/estrattocontopropr.h"
#include "accounts/saldoproprietario.h"
#include "desktop/look.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"

namespace torvela {

SINTESICONTOPROP::SINTESICONTOPROP(const Contesto& contesto,
                                   const std::optional<Proprietario>& proprietario)
    : Window("SINTESICONTOPROP", "SINTESI ESTRATTO CONTO")
{
    TextBox& citta = text_box("Text2").at_least(20).display();
    TextBox& data = text_box("Text3").chars(9).display();
    Button& ritorna = button("RITORNA", "back", "RITORNA AI DETTAGLI");
    Button& saldo = button("SALDO", "euro", "SALDO").primary();
    set_width(9000);
    set_page(intestazione(*this, contesto.archivio, {label("Label1", "SINTESI  CONTO").title()},
                          row({citta, data})),
             column({frame({}, form({{label("Label2", "PROPRIETARIO").subtitle(), nome}})),
                     grow(riquadro_totali())}),
             {ritorna, stretch(), saldo, exit_button("ESCI")});

    ritorna.on_click([this, &contesto] {
        hand_over(desktop().recall<EstrattoContoPropr>(contesto), Afterwards::close_me);
    });
    // The owner is captured by copy, because the argument may be gone when the button is clicked.
    // The context is captured by reference and has to outlive the window.
    saldo.on_click([this, &contesto, proprietario] {
        // If prepara_saldo refuses, its exception leaves before hand_over is called, so this
        // window is not closed.
        hand_over(prepara_saldo(desktop(), contesto, proprietario, "SINTESI ESTRATTO CONTO"),
                  Afterwards::close_me);
    });

    citta.set_text(carica_agenzia(contesto.archivio).localita());
    data.set_text(data_breve(contesto.oggi()));
    if (proprietario)
        mostra(contesto.archivio, *proprietario);
}

// Runs from the member initialisers in the header, so the boxes exist before the constructor body
// puts them in the layout.
TextBox& SINTESICONTOPROP::totale(const QString& nome_casella)
{
    return text_box(nome_casella).bold().amount().chars(12).display();
}

Item SINTESICONTOPROP::riquadro_totali()
{
    // The window is the parent of the line and deletes it, as Qt does with child widgets.
    auto& linea = *new QFrame{this};
    linea.setFrameStyle(QFrame::HLine | QFrame::Plain);
    look::set_colour(linea, QPalette::WindowText, look::edge);
    residuo.set_back_colour(look::accent_tint);

    // The stretch pushes the figure and its euro sign to the right edge, so that the amounts stand
    // in a column.
    const auto riga = [](const Item& voce, TextBox& cifra) -> Items {
        return {voce, row({stretch(), cifra, "€"})};
    };
    return frame("TOTALI DELL'ANNO", form({riga("IMPORTO  TOTALE  AFFITTI", affitti),
                                           riga("IMPORTO SPESE SOSTENUTE", spese_sostenute),
                                           riga("IMPORTO GIA' ACCONTATO", pagato),
                                           riga("PERCENTUALE SUGLI  AFFITT1", provvigione),
                                           {linea},
                                           riga(label({}, "RESIDUO DA VERSARE").bold(), residuo)}));
}

void SINTESICONTOPROP::mostra(const Archivio& archivio, const Proprietario& proprietario)
{
    const EstrattoConto conto = calcola_estratto_conto(archivio, proprietario);
    // The name is worked out against the whole register, as in the owner chooser, where a namesake
    // is shown with his code.
    nome.set_text(nome_in_elenco(carica_proprietari(archivio), proprietario));
    affitti.set_importo(conto.affitti);
    spese_sostenute.set_importo(conto.spese);
    pagato.set_importo(conto.pagato);
    // The commission may be missing from an account; a default amount is then shown in its place.
    provvigione.set_importo(conto.provvigione.value_or(Importo{}));
    residuo.set_importo(conto.residuo());
}

} // namespace torvela

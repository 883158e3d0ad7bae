/*
 * Builds two panels about a booking: a header that identifies it and a frame with its sums. The
 * header is filled as it is built, from the choice passed in. The frame of sums is laid out once
 * by riquadro(), and mostra() and svuota() then fill or empty its boxes as often as needed.
 */
#include "bookings/pagamenti/riquadri_prenotazione.h"

#include "desktop/look.h"

namespace torvela {
namespace {

// Returns the box, so that width and weight can be chained onto the call.
TextBox& con_testo(TextBox& casella, const QString& testo)
{
    casella.set_text(testo);
    return casella.display();
}

} // namespace

// The caller supplies the owner's and the flat's boxes under names of its own. The others take
// Text1 and Text3 to Text6, which the calling window should leave free.
Item testata_prenotazione(Window& finestra, const PrenotazioneScelta& scelta, TextBox& proprietario,
                          TextBox& appartamento)
{
    const auto casella = [&finestra](const QString& nome, const QString& testo) -> TextBox& {
        return con_testo(finestra.text_box(nome), testo);
    };
    const QString riga = testo_riga(scelta.riga);
    // The row is cut by position: the first 60 characters here and the last 30 for the period
    // below. Both depend on the layout that testo_riga() gives. A shorter row is taken whole.
    TextBox& inizio_riga = casella("Text1", riga.left(60));
    // The row's columns are made with spaces and line up only in a fixed-pitch font.
    inizio_riga.setFont(look::fixed_font());
    inizio_riga.setAccessibleName("PRENOTAZIONE SCELTA");

    return finestra.frame(
        {},
        column(
            {inizio_riga,
             form({{"PRENOTAZIONE  N°",
                    casella("Text3", QString::number(scelta.riga.numero)).bold().chars(5), "SIG.",
                    grow(casella("Text4", scelta.cliente.nominativo).bold().at_least(46))},
                   {"COD. APPARTAMENTO", con_testo(appartamento, scelta.riga.appartamento).chars(5),
                    "CITTA'", casella("Text5", scelta.cliente.citta)},
                   {"COD. PROPRIETARIO",
                    con_testo(proprietario, scelta.riga.codice_proprietario).chars(5), "PERIODO",
                    casella("Text6", riga.right(30))}})}));
}

Item RiquadroConteggi::riquadro()
{
    return finestra.frame("CONTEGGI", form({{"IMPORTO AFFITTO", affitto},
                                            {"ACCONTO VERSATO", acconto},
                                            {"SALDO", saldo},
                                            {finestra.label({}, "RESIDUO").bold(), residuo}}));
}

void RiquadroConteggi::mostra(const ImportiPrenotazione& importi)
{
    // Nothing is worked out here: the residue arrives ready in importi, like the other sums.
    affitto.set_importo(importi.affitto);
    acconto.set_importo(importi.acconto);
    saldo.set_importo(importi.saldo);
    residuo.set_importo(importi.residuo);
}

void RiquadroConteggi::svuota()
{
    for (TextBox* casella : {&affitto, &acconto, &saldo, &residuo})
        casella->clear();
}

} // namespace torvela

/*
 * Shows overdue and imminent bookings in one list and opens the client of the line clicked. The
 * constructor sizes the columns, writes the lines group by group and files each client under the
 * booking number. That number is also the key of the line, which is how apri_cliente finds the
 * client again.
 */
#include "bookings/elenchi/controlloentruscit.h"

#include "bookings/pagamenti/visuprenotcliente.h"
#include "panels/intestazione.h"

namespace torvela {

controlloentruscit::controlloentruscit(const Contesto& contesto, const EsitoIngressi& esito)
    : Window("controlloentruscit", "CONTROLLO INGRESSI"), contesto(contesto)
{
    const auto nome = [](const IngressoAtteso& ingresso) { return ingresso.cliente.nominativo; };
    // The longest name of both groups sets one width, so their columns agree. With 20, the
    // apartment starts at 29 and the amount runs from 49 to 59, within the 68 columns of the list.
    const int nomi =
        std::max(larghezza_nomi(esito.scaduti, nome), larghezza_nomi(esito.imminenti, nome));
    elenco.headings({{"N°", 0, 4},
                     {"CLIENTE", 6, nomi},
                     {"APPART.", 9 + nomi, 7},
                     {"INGRESSO", 16 + nomi, 10},
                     {"DA VERSARE", 29 + nomi, 10, Qt::AlignRight}});
    elenco.setAccessibleName("INGRESSI");
    // The list is as wide as a booking's line. The separators are longer, and are there to run
    // off the edge.
    elenco.fits(48 + nomi, 12).setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont carattere{"Times New Roman", -1, QFont::Bold};
    carattere.setPixelSize(15);
    avviso.setFont(carattere);
    set_page(intestazione(
                 *this, contesto.archivio,
                 {label({}, windowTitle()).title(), "PRENOTAZIONI APERTE: SCADUTE E IN ARRIVO"}),
             elenco, {grow(avviso), exit_button("ESCI")});

    elenco.on_click([this] { apri_cliente(); });

    Lines righe;
    for (const auto* gruppo : {&esito.scaduti, &esito.imminenti}) {
        for (const IngressoAtteso& ingresso : *gruppo) {
            righe.push_back({testo_riga(ingresso, nomi), ingresso.numero});
            clienti[ingresso.numero] = ingresso.cliente;
        }
        // An empty group leaves no separator behind.
        if (!gruppo->empty())
            righe.push_back({QString(125, u'-')});
    }
    elenco.fill(righe);
    if (!esito.scaduti.empty())
        avviso.set_text("ATTENZIONE CI SONO DELLE PRENOTAZIONI SCADUTE  ");
}

void controlloentruscit::apri_cliente()
{
    // Key 0 stands for no booking. Without the test, at() would throw for a number missing from
    // the map.
    if (elenco.key() != 0)
        hand_over(desktop().create<VisuPrenotCliente>(contesto, clienti.at(elenco.key())),
                  Afterwards::close_me);
}

} // namespace torvela

/*
 * Finds a client by name, lists the client's bookings and shows the money of the selected one,
 * from which a payment or a revocation is opened. Leaving the name box starts cerca_cliente(), and
 * the arrows go on from the row it found. These paths end in mostra_cliente(), which replaces the
 * client, the row, the bookings and the list together. Selecting a line, or activating the window
 * again, reads that booking's amounts from the archive and decides which buttons it gets.
 */
#include "bookings/pagamenti/visuprenotcliente.h"

#include "bookings/elenchi/visu_prenotazioni.h"
#include "bookings/pagamenti/revocapren.h"
#include "bookings/pagamenti/saldoaff.h"
#include "common/refusal.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"
#include "platform/code_page.h"

#include <algorithm>

namespace torvela {

VisuPrenotCliente::VisuPrenotCliente(const Contesto& contesto, Operazione operazione)
    : Window("VisuPrenotCliente", "PRENOTAZIONE DEL CLIENTE"), contesto(contesto),
      operazione(operazione)
{
    // Widths for the list while it is empty; mostra_cliente() sets them again to fit the names.
    intesta_elenco(24, 24);
    elenco.setAccessibleName("PRENOTAZIONI DEL CLIENTE");
    Button& modifica = button("MODIFICA", "edit", "MODIFICA PRENOTAZIONE").collapsing().hidden();
    set_page(intestazione(*this, contesto.archivio,
                          {label({}, windowTitle()).title(),
                           label({}, "PER L'ANNO - " + contesto.anno()).subtitle()}),
             column({riquadro_cliente(), grow(elenco),
                     row({conteggi.riquadro(), riquadro_agenzia(), grow(riquadro_nota)})}),
             {ritorna, stretch(), modifica, revoca, saldo, exit_button("ESCI")});

    // Another name lets go of the client shown, and so is looked for. Without a name, only a
    // client handed over is shown.
    nominativo.on_edit([this] {
        // An empty code box marks the name as not yet looked for. The leave handler searches only
        // then, so merely passing through the name box keeps the client shown.
        codice.clear();
        if (nominativo.empty()) {
            proposto.reset();
            togli_cliente();
        }
    });
    nominativo.on_leave([this] {
        if (codice.empty() && (proposto || !nominativo.empty()))
            cerca_cliente();
    });
    avanti.on_click([this] { vedi_cliente_successivo(); });
    retro.on_click([this] { vedi_cliente_precedente(); });
    elenco.on_click([this] { vedi_prenotazione_scelta(); });
    saldo.on_click([this] { apri_saldo(); });
    revoca.on_click([this] { apri_revoca(); });
    ritorna.on_click([this] {
        // Written with this-> because the plain name would mean the constructor's parameter, which
        // the lambda does not capture.
        auto& tutte = desktop().create<visu_prenotazioni>(this->contesto);
        tutte.vedi();
        hand_over(tutte, Afterwards::close_me);
    });
}

VisuPrenotCliente::VisuPrenotCliente(const Contesto& contesto, const Cliente& proposto)
    : VisuPrenotCliente(contesto, Operazione::saldo_o_revoca)
{
    // The code box is still empty at this point, so leaving the name box runs cerca_cliente() even
    // if nothing was typed.
    this->proposto = proposto;
    nominativo.set_text(proposto.nominativo.trimmed());
}

/// The columns of the names are as wide as the longest name they hold.
void VisuPrenotCliente::intesta_elenco(int proprietari, int vie)
{
    // With both widths at 24 the street starts at 49 and ends at 73, DAL starts at 76 and AL at
    // 89, ending at 99; a longer owner name pushes everything after it to the right.
    const int dal = 28 + proprietari + vie;
    elenco.headings({{"N° PR.", 0, 6, Qt::AlignHCenter},
                     {"COD. APP.", 8, 5},
                     {"PRORIETARIO", 15, 7 + proprietari},
                     {"VIA APPARTAMENTO", 25 + proprietari, vie},
                     {"DAL", dal, 10},
                     {"AL", dal + 13, 10}});
}

void VisuPrenotCliente::activate()
{
    // A payment or revocation may have changed the selected booking in the meantime, so its
    // amounts and buttons are worked out again.
    vedi_prenotazione_scelta();
}

Item VisuPrenotCliente::riquadro_cliente()
{
    return frame("CLIENTE",
                 form({{"NOMINATIVO", grow(row({nominativo, retro, avanti}), 3), "CODICE  FISCALE",
                        grow(row({codice_fiscale, "CODICE", codice}), 2)},
                       {"VIA", via, "CITTA'", citta}}));
}

Item VisuPrenotCliente::riquadro_agenzia()
{
    return frame("IMPORTI DI AGENZIA", form({{"DIRITTI DI AGENZIA", diritti},
                                             {"PULIZIA FINALE", pulizia},
                                             {"CAUZIONE", cauzione}}));
}

void VisuPrenotCliente::cerca_cliente()
{
    nascondi_operazioni();
    retro.hide();
    nome_cercato = upper_case(nominativo.text());
    // By code, because an earlier client may have the same name or one that begins with it.
    if (proposto && stesso_nome(nominativo.text(), proposto->nominativo)) {
        mostra_cliente(*proposto, clienti.riga_del_codice(proposto->codice));
    } else if (const int riga = prossimo_cliente(clienti, nome_cercato, 0, Verso::avanti)) {
        mostra_cliente(clienti[riga], riga);
    } else {
        tell("NON E' STATO TROVATO NESSUN CLIENTE !! \n CON IL NOMINATIVO INSERITO ",
             "VEDI PRENOTAZIONI CLIENTE");
        // Empties the name box too, since the empty client is shown like any other.
        togli_cliente();
    }
    // The client handed over serves one search only; the next one goes by name.
    proposto.reset();
    avanti.setVisible(!codice.empty());
}

void VisuPrenotCliente::vedi_cliente_successivo()
{
    retro.show();
    // Row 0 means no further match: the client shown then stays, and only the forward arrow goes.
    if (const int riga = prossimo_cliente(clienti, nome_cercato, riga_cliente, Verso::avanti)) {
        nascondi_operazioni();
        mostra_cliente(clienti[riga], riga);
    } else {
        avanti.hide();
    }
}

void VisuPrenotCliente::vedi_cliente_precedente()
{
    if (const int riga = prossimo_cliente(clienti, nome_cercato, riga_cliente, Verso::indietro)) {
        mostra_cliente(clienti[riga], riga);
        avanti.show();
    } else {
        // Stepping back past the first match clears the page and takes both arrows away.
        togli_cliente();
    }
}

void VisuPrenotCliente::mostra_cliente(const Cliente& nuovo, int riga)
{
    prenotazioni.clear();
    // The empty client of togli_cliente() has no code, so the archive is not read and the list
    // ends up empty.
    if (!nuovo.codice.isEmpty())
        prenotazioni = vedi_prenotazioni_cliente(carica_prenotazioni(contesto.archivio),
                                                 Immobili{contesto.archivio}, nuovo.codice);
    const int proprietari = larghezza_nomi(prenotazioni, &PrenotazioneDelCliente::proprietario);
    const int vie = larghezza_nomi(prenotazioni, &PrenotazioneDelCliente::via);
    Lines righe;
    for (const PrenotazioneDelCliente& prenotazione : prenotazioni)
        righe.push_back({testo_riga(prenotazione, proprietari, vie), prenotazione.numero});
    // These must be the widths just given to testo_riga(), or the headings would not stand above
    // their columns.
    intesta_elenco(proprietari, vie);
    elenco.fill(righe);
    // The amounts still on show belong to a booking of the client shown before.
    svuota_importi();

    cliente = nuovo;
    riga_cliente = riga;
    codice.set_text(cliente.codice);
    nominativo.set_text(cliente.nominativo);
    codice_fiscale.set_text(cliente.codice_fiscale);
    citta.set_text(cliente.citta);
    via.set_text(cliente.via);
}

void VisuPrenotCliente::togli_cliente()
{
    mostra_cliente({}, 0);
    avanti.hide();
    retro.hide();
}

void VisuPrenotCliente::vedi_prenotazione_scelta()
{
    // Key 0 means that no line is selected; the page then stays as it is.
    if (elenco.key() == 0)
        return;
    const ImportiPrenotazione importi = vedi_importi_prenotazione(elenco.key(), contesto.archivio);
    conteggi.mostra(importi);
    diritti.set_text(importi.diritti.registrata);
    pulizia.set_text(importi.ultima_pulizia);
    cauzione.set_text(importi.ultima_cauzione);

    nota.set_text(importi.nota);
    restituito.set_text(importi.restituito);
    restituito.setVisible(!restituito.empty());
    const bool aperta = importi.stato == StatoPrenotazione::aperta;
    // A booking that is no longer open shows the frame even without a note.
    riquadro_nota.setVisible(importi.numero_nota != 0 || !aperta);

    // An open booking gets both buttons under saldo_o_revoca, but only the payment under saldo and
    // only the revocation under revoca; one that is not open gets neither.
    saldo.setVisible(aperta && operazione != Operazione::revoca);
    revoca.setVisible(aperta && operazione != Operazione::saldo);
}

void VisuPrenotCliente::svuota_importi()
{
    conteggi.svuota();
    for (TextBox* casella : {&diritti, &pulizia, &cauzione})
        casella->clear();
    nota.clear();
    riquadro_nota.hide();
}

void VisuPrenotCliente::nascondi_operazioni()
{
    saldo.hide();
    revoca.hide();
}

PrenotazioneScelta VisuPrenotCliente::scelta() const
{
    const auto riga =
        std::ranges::find(prenotazioni, elenco.key(), &PrenotazioneDelCliente::numero);
    if (riga == prenotazioni.end())
        throw Refusal{"SELEZIONA LA PRENOTAZIONE DA SALDARE", "SALDO PRENOTAZIONE"};
    // The amounts are read again here, so the next window starts from what the archive holds now
    // and not from the boxes.
    return {*riga, cliente, vedi_importi_prenotazione(riga->numero, contesto.archivio)};
}

void VisuPrenotCliente::apri_saldo()
{
    // scelta() is evaluated before the window is created, so without a selected booking its
    // Refusal leaves here and nothing opens.
    auto& pagamento =
        desktop().create<saldoaff>(contesto, scelta(), [this](StatoPrenotazione stato) {
            // Applies to the bookings selected from now on: after a payment that settles one, only
            // payments are offered; after a further deposit, both operations are.
            operazione = stato == StatoPrenotazione::saldata ? Operazione::saldo
                                                             : Operazione::saldo_o_revoca;
        });
    // The list takes the focus before the buttons are hidden, because Qt passes the focus of a
    // hidden widget on to another one.
    elenco.focus();
    nascondi_operazioni();
    open(pagamento, Meanwhile::disable_me);
}

void VisuPrenotCliente::apri_revoca()
{
    auto& finestra = desktop().create<REVOCAPREN>(contesto, scelta());
    elenco.focus();
    open(finestra, Meanwhile::hide_me);
}

} // namespace torvela

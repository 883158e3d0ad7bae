/*
 * Records the return of a booking's security deposit. The booking is chosen by receipt number or
 * by client; both ways end in scegli(), which fills the page and has vedi_prenotazione_scelta()
 * fetch the deposit still held and the note. The refund is kept as a negative amount, whichever
 * sign was typed. salva() writes it, closes the way to a second save and fetches the figures
 * again.
 */
#include "bookings/pagamenti/restcauz.h"

#include "bookings/regole/elenchi_prenotazioni.h"
#include "bookings/regole/importi_prenotazione.h"
#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"

#include <algorithm>

namespace torvela {
namespace {

constexpr auto titolo = "RESTITUZIONE CAUZIONE";

} // namespace

RESTCAUZ::RESTCAUZ(const Contesto& contesto) : Window("RESTCAUZ", titolo), contesto(contesto)
{
    nota.setAccessibleName("NOTA");
    Frame& riquadro_nota =
        frame("NOTA", column({grow(nota), row({stretch(), "NOTA N°", numero_nota})})).named("NOTE");
    set_width(10200);
    set_page(
        intestazione(*this, contesto.archivio, {label({}, titolo).title(), anno}, agenzia),
        column({riquadro_prenotazione(), grow(row({riquadro_rimborso(), grow(riquadro_nota)}))}),
        {stretch(), pulsante_salva, exit_button("ESCI")});

    numeri.on_click([this] { scegli_per_numero(); }).on_edit([this] { scegli_per_numero(); });
    nomi.on_click([this] { scegli_per_nome(); }).on_edit([this] { scegli_per_nome(); });
    numero.on_double_click([this] { cambia_numero(); });
    rimborso.on_double_click([this] {
        avvisa_se_senza_cauzione();
        // Proposes the whole deposit: 200,00 held gives -200,00. If nothing is held the amount
        // becomes zero, which salva() turns down.
        rimborso.set_importo(-std::max(trattenuta, Importo{}));
    });
    rimborso.on_leave([this] { controlla_rimborso(); });
    pulsante_salva.on_click([this] { salva(); });
}

Item RESTCAUZ::riquadro_prenotazione()
{
    numeri.setFixedWidth(proprietario.maximumWidth() + 24);
    // Box and list take turns in the same place, so equal widths keep the form from shifting.
    numero.setFixedWidth(numeri.maximumWidth());
    return frame("PRENOTAZIONE",
                 form({{"RICEVUTA N°", per_numero.posto(), "CLIENTE", grow(per_nome.posto())},
                       {"COD. APPARTAMENTO", appartamento, "PERIODO : ", periodo},
                       {"COD. PROPRIETARIO", proprietario}}));
}

Item RESTCAUZ::riquadro_rimborso()
{
    // Gives the two labels the height of the refund box, so that the three rows look alike.
    for (Label* valore : {&cauzione, &data}) {
        valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valore->setIndent(6);
        valore->setMinimumHeight(rimborso.sizeHint().height());
    }
    return frame(
        "CAUZIONE",
        form({{"CAUZIONE VERSATA  €", cauzione}, {"RIMBORSO  €", rimborso}, {"DATA", data}}));
}

// The archive is read here and not in the constructor, so activating the window again brings in
// fresh data and starts the choice over. The tables must be loaded before scegli(), which looks
// the booking, client and flat up in them.
void RESTCAUZ::activate()
{
    prenotazioni = carica_prenotazioni(contesto.archivio);
    clienti = carica_clienti(contesto.archivio);
    appartamenti = carica_appartamenti(contesto.archivio);
    oggi = contesto.oggi();
    anno.set_text("ANNO DI GESTIONE : " + contesto.anno());
    agenzia.set_text(" AGENZIA " + carica_agenzia(contesto.archivio).nome);
    data.set_text(data_breve(oggi));

    numeri.fill(numeri_di_ricevuta(prenotazioni));
    nomi.fill(nomi_dei_clienti(clienti));

    const bool unica = prenotazioni.righe() == 1;
    // A single booking is chosen at once and neither list is offered. With none, the list of names
    // alone is offered; with several, both are.
    scegli(unica ? 1 : 0);
    per_numero.offri(prenotazioni.righe() > 1);
    per_nome.offri(!unica);
}

void RESTCAUZ::scegli_per_numero()
{
    scegli(prenotazione_indicata(prenotazioni, numeri.text()));
    if (scelta != 0) {
        // The list of names is about to give way to its box, so the focus is moved on first.
        if (nomi.hasFocus())
            rimborso.focus();
        per_nome.offri(false);
    } else if (!numeri.text().trimmed().isEmpty()) {
        tell("NESSUNA PRENOTAZIONE HA QUESTO NUMERO: SCEGLINE UNO DALL'ELENCO", titolo);
        numeri.set_text({});
    }
}

void RESTCAUZ::scegli_per_nome()
{
    const int riga = riga_scelta(clienti, nomi);
    // A client may have several bookings; the choice falls on the one ultima_prenotazione()
    // returns.
    scegli(riga != 0 ? ultima_prenotazione(prenotazioni, clienti[riga].codice) : 0);
    // The number list comes back if the client led to no booking, provided there are bookings to
    // pick.
    per_numero.offri(scelta == 0 && prenotazioni.righe() > 0);
    if (scelta != 0) {
        numero.set_text(QString::number(scelta));
        numeri.set_text({});
    } else if (!nomi.text().trimmed().isEmpty()) {
        tell("QUESTO CLIENTE NON HA PRENOTAZIONI NELL'ANNO: SCEGLINE UN ALTRO", titolo);
        nomi.set_text({});
    }
}

/// Number 0 leaves the page empty.
void RESTCAUZ::scegli(int nuova)
{
    // Set first, because vedi_prenotazione_scelta() reads it at the end.
    scelta = nuova;
    const Prenotazione& prenotazione = prenotazioni[scelta];
    const Appartamento& affittato = appartamenti.con_codice(prenotazione.appartamento);
    const QString giorni = data_breve(prenotazione.dal) + " - " + data_breve(prenotazione.al);

    numero.set_text(scelta != 0 ? con_zeri(scelta, 3) : QString{});
    nome.set_text(clienti.con_codice(prenotazione.cliente).nominativo);
    periodo.set_text(scelta != 0 ? giorni : QString{});
    proprietario.set_text(affittato.proprietario);
    appartamento.set_text(affittato.codice.isEmpty() ? QString{} : con_zeri(affittato.codice));
    rimborso.clear();
    // Undoes the lock left by salva(), since another choice may have its own refund.
    pulsante_salva.setEnabled(true);
    vedi_prenotazione_scelta();
}

void RESTCAUZ::vedi_prenotazione_scelta()
{
    // Without a booking the archive is not asked, and the default amounts empty the page.
    const auto importi =
        scelta != 0 ? vedi_importi_prenotazione(scelta, contesto.archivio) : ImportiPrenotazione{};
    // Kept as an amount for the double click and the warning; the label holds just its text.
    trattenuta = importi.cauzione_trattenuta;
    cauzione.set_text(trattenuta.testo());
    const bool annotata = importi.numero_nota != 0;
    nota.set_text(annotata ? importi.nota : QString{});
    numero_nota.set_text(annotata ? QString::number(importi.numero_nota) : QString{});
}

void RESTCAUZ::cambia_numero()
{
    scegli(0);
    // scegli(0) has just written the text of a default amount here, and the page should show none.
    cauzione.clear();
    nomi.set_text({});
    per_numero.offri(true);
    numeri.focus();
}

// Warns but does not stop the caller.
void RESTCAUZ::avvisa_se_senza_cauzione()
{
    if (!trattenuta.positivo())
        tell("NON E' STATA VERSATA NESSUNA CAUZIONE", titolo);
}

void RESTCAUZ::controlla_rimborso()
{
    avvisa_se_senza_cauzione();
    // Both 150 and -150 become -150; zero is left as it is.
    if (!rimborso.importo().zero())
        rimborso.set_importo(-rimborso.importo().senza_segno());
}

void RESTCAUZ::salva()
{
    if (rimborso.importo().zero()) {
        tell("NON E' STATO INSERITO NESSUN IMPORTO", titolo);
        return;
    }
    restituisci_cauzione(contesto.archivio, scelta, rimborso.importo(), oggi);
    // The focus leaves the button before it is disabled, because a disabled widget cannot keep it.
    exit_control()->focus();
    // Stays disabled until scegli() runs again, so a second click cannot record the same refund
    // twice.
    pulsante_salva.setEnabled(false);
    // Fetches the amount held and the note as they stand after the refund.
    vedi_prenotazione_scelta();
}

} // namespace torvela

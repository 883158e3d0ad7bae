/*
 * Lets the user pick a booking by its receipt number and write its note. A choice in the list goes
 * through scegli(), which lets lascia_nota() settle an unsaved text before mostra() changes the
 * page. scelta holds the booking on show. Bookings and clients for the page are read once, but the
 * stored note is read from the archive each time it is needed, so an unsaved text is one that
 * differs from what is stored.
 */
#include "bookings/notaprenot.h"

#include "panels/elenchi_di_scelta.h"
#include "panels/intestazione.h"
#include "store/prenotazioni.h"

namespace torvela {

NotaPrenot::NotaPrenot(const Contesto& contesto)
    : Window("NotaPrenot", "INSERISCI NOTA PRENOTAZIONE"), contesto(contesto)
{
    show_close_box();
    const QString agenzia = carica_agenzia(contesto.archivio).nome;
    set_page(intestazione(*this, contesto.archivio,
                          {label({}, "INSERISCI NOTA").title(),
                           label("Label8", " AGENZIA " + agenzia).subtitle()},
                          label("Label2", "ANNO DI GESTIONE : " + contesto.anno()).subtitle()),
             column({frame("PRENOTAZIONE", form({{"RICEVUTA N°", row({ricevuta, ricevute}),
                                                  "PERIODO : ", grow(periodo)},
                                                 {"CLIENTE", cliente}})),
                     grow(frame("NOTA", nota))}),
             {stretch(), button("SALVA", "save", "SALVA").primary().on_click([this] { salva(); }),
              exit_button("ESCI")});
    nota.setAccessibleName("NOTA");
    ricevute.on_click([this] { scegli(); }).on_edit([this] { scegli(); });

    ricevute.fill(numeri_di_ricevuta(prenotazioni));
    // With a single booking there is nothing to choose, so it is shown at once.
    if (prenotazioni.righe() == 1)
        mostra(1);
}

void NotaPrenot::scegli()
{
    // Read before the list's text is put back below, which would lose the new choice.
    const int indicata = prenotazione_indicata(prenotazioni, ricevute.text());
    // Clicks and edits both arrive here, and a repeated choice must not ask about the note or
    // overwrite it.
    if (indicata == scelta)
        return;
    if (scelta != 0) {
        ricevute.set_text(ricevuta.text()); // The old choice stands until its note is dealt with.
        if (!lascia_nota())
            return;
    }
    mostra(indicata);
}

/// Offers to save a changed note. False when the user wants to stay with it.
bool NotaPrenot::lascia_nota()
{
    if (nota.text() == nota_registrata(scelta))
        return true;
    const Answer risposta = decide("LA NOTA DELLA RICEVUTA N° " + ricevuta.text() +
                                       " NON E' STATA SALVATA.\nVUOI SALVARLA ?",
                                   windowTitle());
    // Yes saves and moves on, no moves on without saving, and cancel keeps the old booking on the
    // page.
    if (risposta == Answer::yes)
        salva();
    return risposta != Answer::cancel;
}

/// Number 0 shows no booking. A text typed while none was chosen stays, after the booking's note.
void NotaPrenot::mostra(int numero)
{
    // Must be taken before the next line overwrites the box and before scelta changes.
    const QString digitato = scelta == 0 ? nota.text() : QString{};
    nota.set_text(nota_registrata(numero));
    // Set before the list's text: should that raise an edit, scegli() finds the number already
    // chosen and stops.
    scelta = numero;
    const Prenotazione& prenotazione = prenotazioni[scelta];
    const QString giorni = data_breve(prenotazione.dal) + " - " + data_breve(prenotazione.al);
    ricevuta.set_text(scelta != 0 ? con_zeri(scelta, 3) : QString{});
    ricevute.set_text(ricevuta.text());
    cliente.set_text(clienti.con_codice(prenotazione.cliente).nominativo);
    periodo.set_text(scelta != 0 ? giorni : QString{});

    if (nota.empty()) {
        nota.set_text(digitato);
    } else if (!digitato.isEmpty()) {
        tell("LA PRENOTAZIONE HA GIA' UNA NOTA: IL TESTO CHE HAI SCRITTO VIENE AGGIUNTO IN FONDO.\n"
             "CONTROLLALA, POI SALVA",
             windowTitle());
        // A stored "CULLA" and a typed "CHIAVI" become "CULLA - CHIAVI". The result is not stored
        // until the user saves it.
        nota.set_text(nota.text() + " - " + digitato);
    }
}

QString NotaPrenot::nota_registrata(int numero) const
{
    // Notes and bookings are both read afresh, so a note just saved is the one compared with.
    const Note note = carica_noteaff(contesto.archivio);
    const int riga = nota_della_prenotazione(carica_prenotazioni(contesto.archivio), numero, note);
    return note[riga].testo;
}

void NotaPrenot::salva()
{
    // Nothing on the page needs resetting: once the text is stored, lascia_nota() finds no
    // difference.
    salva_nota(contesto.archivio, scelta, nota.text());
}

} // namespace torvela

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
    ricevute.on_leave([this] { scegli(); });

    const Lines numeri = numeri_di_ricevuta(carica_prenotazioni(contesto.archivio));
    ricevute.fill(numeri);
    if (numeri.size() == 1)
        ricevuta.set_text(numeri.front().text);
}

void NotaPrenot::scegli()
{
    const Prenotazioni prenotazioni = carica_prenotazioni(contesto.archivio);
    const int indicata = prenotazione_indicata(prenotazioni, ricevute.text());
    // Merely passing through the number must not put the stored note over the one being written.
    if (indicata == scelta)
        return;
    if (scelta != 0)
        svuota();
    if (indicata == 0)
        return;

    const Prenotazione& prenotazione = prenotazioni[indicata];
    const Note note = carica_noteaff(contesto.archivio);
    cliente.set_text(carica_clienti(contesto.archivio).con_codice(prenotazione.cliente).nominativo);
    ricevuta.set_text(ricevute.text());
    periodo.set_text(data_breve(prenotazione.dal) + " - " + data_breve(prenotazione.al));
    if (const int riga = nota_della_prenotazione(prenotazioni, indicata, note))
        nota.set_text(note[riga].testo);
    scelta = indicata;
}

void NotaPrenot::svuota()
{
    scelta = 0;
    ricevuta.clear();
    cliente.clear();
    periodo.clear();
    nota.clear();
}

void NotaPrenot::salva()
{
    if (scelta != 0)
        salva_nota(contesto.archivio, scelta, nota.text());
}

} // namespace torvela

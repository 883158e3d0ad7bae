/*
 * Builds the table that ties menu entries to the windows they open. An entry holds its text, what
 * the menu does meanwhile and a function that is run later with the desktop and the context, so
 * building the table opens no window. nuova() supplies functions that create a window, ripresa()
 * one that recalls a window set aside.
 */
#include "shell/comandi.h"

#include "accounts/estrattocontopropr.h"
#include "accounts/fattura.h"
#include "accounts/saldoproprietario.h"
#include "accounts/spese.h"
#include "accounts/vedisaldi.h"
#include "bookings/elenchi/visu_prenotazioni.h"
#include "bookings/insnomi.h"
#include "bookings/notaprenot.h"
#include "bookings/pagamenti/restcauz.h"
#include "bookings/pagamenti/visuprenotcliente.h"
#include "bookings/pagina/prenotazione.h"
#include "bookings/ricerca/visu_disponib.h"
#include "bookings/trova_prenot.h"
#include "owners_apartments/appartament.h"
#include "owners_apartments/proprietari.h"
#include "printing/menustampa.h"

namespace torvela {
namespace {

// Makes the function for an entry whose window is created anew. The extra arguments follow the
// context: nuova<visu_disponib>(Ricerca::mese) leads to create<visu_disponib>(contesto,
// Ricerca::mese).
template <class W, class... Argomenti>
auto nuova(Argomenti... argomenti)
{
    // The arguments are captured by value because the function runs long after nuova() has
    // returned.
    return [=](Desktop& desktop, const Contesto& contesto) -> Window& {
        return desktop.create<W>(contesto, argomenti...);
    };
}

/// A window that was set aside comes back as it was left.
template <class W>
Window& ripresa(Desktop& desktop, const Contesto& contesto)
{
    return desktop.recall<W>(contesto);
}

} // namespace

Comandi tabella_comandi()
{
    using enum Meanwhile;
    Comandi comandi;
    // The four searches share one window class and differ in the argument alone, so that argument
    // must agree with the entry's text.
    comandi.disponibilita = {
        {"RICERCA PER PERIODI", hide_me, nuova<visu_disponib>(Ricerca::periodi)},
        {"RICERCA PER APPARTAMENTI", hide_me, nuova<visu_disponib>(Ricerca::appartamenti)},
        {"RICERCA PER VIE", hide_me, nuova<visu_disponib>(Ricerca::vie)},
        {"RICERCA PER MESE", hide_me, nuova<visu_disponib>(Ricerca::mese)},
    };
    comandi.prenotazioni = {
        {"INSERISCI PRENOTAZIONE", hide_me, nuova<prenotazione>()},
        {"VISUALIZZA PRENOTAZIONI", hide_me, nuova<visu_prenotazioni>()},
        {"SALDO PRENOTAZIONE", hide_me, nuova<VisuPrenotCliente>(Operazione::saldo)},
        {"REVOCA PRENOTAZIONE", hide_me, nuova<VisuPrenotCliente>(Operazione::revoca)},
        {"RISTAMPA PRENOTAZIONE", disable_me, nuova<TROVA_PRENOT>()},
        {"AGGIUNGI NOTA", disable_me, nuova<NotaPrenot>()},
    };
    // ripresa<W> already has the signature that an entry needs and is stored without being called,
    // whereas nuova<W>() is called here to produce such a function.
    comandi.proprietari = {
        {"GESTIONE PROPRIETARI", hide_me, ripresa<PROPRIETARI>},
        {"INSERISCI ACCONTI / SALDI", hide_me, nuova<SaldoProprietario>()},
        {"INSERIMENTO SPESE", hide_me, nuova<spese>()},
        {"VEDI ACCONTI / SALDI", hide_me, nuova<VEDISALDI>(ElencoMovimenti::saldi_proprietari)},
        {"ESTRATTO CONTO", hide_me, ripresa<EstrattoContoPropr>},
        {"FATTURA", hide_me, nuova<fattura>(Destinatario::proprietario)},
        {"SPESE EFFETTUATE", hide_me, nuova<VEDISALDI>(ElencoMovimenti::spese)},
    };
    // The last entry has a text alone: its menu action falls back to stay and its function is
    // empty, so whoever runs an entry must test for a function before calling it.
    comandi.clienti = {
        {"GESTIONE CLIENTI", hide_me, nuova<insnomi>()},
        {"SALDO  PRENOTAZIONE", hide_me, nuova<VisuPrenotCliente>(Operazione::saldo_o_revoca)},
        {"FATTURAZIONE", hide_me, nuova<fattura>(Destinatario::cliente)},
        {"RESTITUZIONE CAUZIONE", disable_me, nuova<RESTCAUZ>()},
        {"VISUALIZZA CONTEGGI"},
    };
    comandi.appartamenti = {
        {"INSERIMENTO / MODIFICA", hide_me, nuova<appartament>()},
        {"CONTROLLO DISPONIBILITA'", hide_me, nuova<visu_disponib>(Ricerca::appartamenti)},
        {"VISUALIZZA PRENOTAZIONE"},
    };
    // These two are single commands rather than lists, so they open their window without a submenu
    // of entries here.
    comandi.contabilita = {"CONTABILITA'", hide_me, nuova<VEDISALDI>(ElencoMovimenti::tutti)};
    comandi.stampe = {"STAMPE", disable_me, nuova<menustampa>()};
    // The menu field is left out and keeps its default, stay. Naming the fields makes it possible
    // to skip the one in the middle.
    comandi.fatture = {
        {.voce = "Emetti fattura al proprietario ",
         .finestra = nuova<fattura>(Destinatario::proprietario)},
        {.voce = "Emetti fattura al cliente", .finestra = nuova<fattura>(Destinatario::cliente)},
        {"Incassa fattura"},
    };
    return comandi;
}

// The texts keep the order of the commands, so a position in the result is also the index of its
// command.
QStringList voci(const std::vector<Comando>& comandi)
{
    QStringList testi;
    for (const Comando& comando : comandi)
        testi << comando.voce;
    return testi;
}

} // namespace torvela

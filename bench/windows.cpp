// Opening each window: constructed, shown, given the focus and painted.
#include "accounts/estrattocontopropr.h"
#include "accounts/fattura.h"
#include "accounts/saldoproprietario.h"
#include "accounts/sintesicontoprop.h"
#include "accounts/spese.h"
#include "accounts/vedisaldi.h"
#include "bookings/elenchi/controlloentruscit.h"
#include "bookings/elenchi/visu_prenotazioni.h"
#include "bookings/insnomi.h"
#include "bookings/notaprenot.h"
#include "bookings/pagamenti/restcauz.h"
#include "bookings/pagamenti/revocapren.h"
#include "bookings/pagamenti/saldoaff.h"
#include "bookings/pagamenti/visuprenotcliente.h"
#include "bookings/pagina/modperiodi.h"
#include "bookings/pagina/prenotazione.h"
#include "bookings/ricerca/visu_disponib.h"
#include "bookings/trova_prenot.h"
#include "owners_apartments/appartament.h"
#include "owners_apartments/coordbanca.h"
#include "owners_apartments/proprietari.h"
#include "printing/menustampa.h"
#include "shell/archivi/cerca_cart.h"
#include "shell/archivi/dest_arch.h"
#include "shell/archivi/rec_arch.h"
#include "shell/archivi/trasferisciper.h"
#include "shell/info.h"
#include "shell/menu.h"
#include "shell/oldran.h"
#include "shell/personalizzaagenzia.h"
#include "shell/utilita.h"
#include "store/agenzia.h"
#include "suites.h"

namespace torvela::bench {
namespace {

// The agency is loaded and handed to the menu before the window is returned. As the function is
// called from User::open(), this reading counts towards the opening time, both for MENU and for
// the utilities window that is built on it.
Window& menu(Desktop& desktop, const Contesto& contesto)
{
    auto& made = desktop.create<MENU>(contesto);
    made.prepara(carica_agenzia(contesto.archivio));
    return made;
}

/// With the building of the menu that it needs.
Window& utilities(Desktop& desktop, const Contesto& contesto)
{
    return desktop.create<utilita>(contesto, menu(desktop, contesto), tabella_comandi().fatture);
}

// Written out because INFO takes no arguments, whereas window<W>() passes the contesto to every
// window it makes.
Window& about(Desktop& desktop, const Contesto&)
{
    return desktop.create<INFO>();
}

/// At the end of the year, when every booking is overdue.
Window& arrivals(Desktop& desktop, const Contesto& contesto)
{
    // The year is that of the archives and the day is fixed, so the list does not depend on the
    // date of the run. The check of the arrivals is made here, on the clock.
    const QDate oggi{contesto.archivio.anno_gestione(), 12, 31};
    return desktop.create<controlloentruscit>(contesto,
                                              controlla_ingressi(contesto.archivio, oggi));
}

// Gathers what the payment windows expect to be given: a booking, its client and its amounts. The
// client of row 1 must have at least one booking.
PrenotazioneScelta first_booking(const Archivio& archivio)
{
    const Cliente cliente = carica_clienti(archivio)[1];
    const auto sue = vedi_prenotazioni_cliente(carica_prenotazioni(archivio), Immobili{archivio},
                                               cliente.codice);
    // The number of the chosen booking is the key to its amounts, so all three parts belong
    // together.
    return {sue.at(0), cliente, vedi_importi_prenotazione(sue.at(0).numero, archivio)};
}

} // namespace

void add_windows(Workbench& bench)
{
    // The user is created before the loop and is not timed. What is timed is the whole of
    // User::open(): making the window, waiting until it is exposed and active, and painting it.
    // The maker is copied into the figure, the bench is only referred to.
    const auto add = [&bench](const std::string& name, const MakeWindow& make) {
        add_figure("open/" + name, {50}, [&bench, make](State& state) {
            User user;
            for (auto _ : state)
                user.open(make, bench.contesto);
        });
    };
    // Both are loaded once, at registration, and copied into the makers below. The windows that
    // receive them are thus not charged for finding the owner or the booking.
    const std::optional proprietario{carica_proprietari(bench.archivio)[1]};
    const PrenotazioneScelta scelta = first_booking(bench.archivio);

    add("OLDRAN", window<OLDRAN>());
    // Passed as a plain function, because this window needs a call to prepara() that
    // window<MENU>() would not make.
    add("MENU", menu);
    add("INFO", about);
    add("utilita", utilities);
    add("PersonalizzaAgenzia", window<PersonalizzaAgenzia>());
    add("CERCA_CART", window<CERCA_CART>());
    add("Dest_arch", window<Dest_arch>());
    add("Rec_arch", window<Rec_arch>());
    add("Trasferisciper", window<Trasferisciper>());
    add("menustampa", window<menustampa>());

    add("PROPRIETARI", window<PROPRIETARI>());
    add("COORDBANCA", window<COORDBANCA>());
    add("appartament", window<appartament>());

    add("controlloentruscit", arrivals);
    // One class opened four times, since the kind of search given to it decides what it shows.
    add("visu_disponib/periodi", window<visu_disponib>(Ricerca::periodi));
    add("visu_disponib/appartamenti", window<visu_disponib>(Ricerca::appartamenti));
    add("visu_disponib/vie", window<visu_disponib>(Ricerca::vie));
    add("visu_disponib/mese", window<visu_disponib>(Ricerca::mese));
    add("ModPeriodi", window<ModPeriodi>(1000, ModPeriodi::Titolare{"0600", "ROSSI", "DEL FARO"}));
    add("prenotazione", window<prenotazione>());
    add("visu_prenotazioni", window<visu_prenotazioni>());
    add("VisuPrenotCliente", window<VisuPrenotCliente>(Operazione::saldo_o_revoca));
    // The window wants a function to report the new state to. Nothing is paid here, so it does
    // nothing.
    add("saldoaff", window<saldoaff>(scelta, [](StatoPrenotazione) {}));
    add("REVOCAPREN", window<REVOCAPREN>(scelta));
    add("RESTCAUZ", window<RESTCAUZ>());
    add("TROVA_PRENOT", window<TROVA_PRENOT>());
    add("NotaPrenot", window<NotaPrenot>());
    add("insnomi", window<insnomi>());

    add("EstrattoContoPropr", window<EstrattoContoPropr>());
    add("SINTESICONTOPROP", window<SINTESICONTOPROP>(proprietario));
    // Opened with an owner already chosen, so the figure includes showing that owner's data. In
    // lists.cpp the same window opens without one, and the choice is what is timed.
    add("SaldoProprietario", window<SaldoProprietario>(proprietario));
    add("spese", window<spese>(proprietario));
    add("VEDISALDI", window<VEDISALDI>(ElencoMovimenti::tutti));
    add("fattura", window<fattura>(Destinatario::cliente));
}

} // namespace torvela::bench

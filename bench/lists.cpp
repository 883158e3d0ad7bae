// Lists, searches, statements and the town lookup: from the user's action in an open window until
// the files are read and the outcome is painted. Lists that fill on opening are in windows.cpp.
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
#include "suites.h"

namespace torvela::bench {
namespace {

using Step = std::function<void(User&)>;

// Only describes the click: it happens when add() hands the step a user. The name is copied, so a
// step may outlive the code that made it.
Step click(const QString& name)
{
    return [=](User& user) { user.click(name); };
}

Step pick(const QString& name, int line)
{
    return [=](User& user) { user.pick(name, line); };
}

Step enter(const QString& name, const QString& text)
{
    return [=](User& user) { user.enter(name, text); };
}

/// For a window that read some of the list's files on opening: they are read again, on the clock.
template <class... Record>
Step reading(const Workbench& bench, const Step& step)
{
    // The bench is held by reference and must live until the figures have run, while the step is a
    // copy. The files are loaded one after another in the order of the template arguments, and
    // what was loaded is dropped: only the time of reading counts.
    return [&bench, step](User& user) {
        (bench.archivio.carica<Record>(), ...);
        step(user);
    };
}

/// Only the last step is timed. It must leave lines in the list, or a text in the box, `outcome`.
void add(const std::string& name, const Workbench& bench, const MakeWindow& make,
         const std::vector<Step>& steps, const QString& outcome = "List1")
{
    // Everything but the bench is copied, because the figure runs long after add() has returned.
    // Each repetition opens a new window, so no run finds the list already filled by the one
    // before.
    add_figure(name, {16}, [=, &bench](State& state) {
        User user;
        user.open(make, bench.contesto);
        // There must be at least one step. Of {pick, enter, click}, the first two are done here,
        // off the clock, and the click is left for the loop.
        std::for_each(steps.begin(), steps.end() - 1, [&](const Step& step) { step(user); });
        for (auto _ : state)
            steps.back()(user);

        // Read as Qt properties, so that one piece of code serves lists and boxes. A control
        // without "count" gives 0 and is then asked for its text; an empty list has neither, and
        // the exception fails the figure rather than let a fruitless search pass as a quick one.
        const auto& shown = user.control<QWidget>(outcome);
        if (const int lines = shown.property("count").toInt())
            state.counters["lines"] = lines;
        else if (shown.property("text").toString().isEmpty())
            throw std::runtime_error{"nothing was found"};
    });
}

void add_free_periods(const Workbench& vacant)
{
    // The steps come by value because the last one is replaced with its reading version. The
    // earlier ones stay as they are, untimed.
    const auto search = [&](const std::string& name, Ricerca ricerca, std::vector<Step> steps) {
        steps.back() = reading<Proprietario, Appartamento, Via>(vacant, steps.back());
        add("search/free periods/" + name, vacant, window<visu_disponib>(ricerca), steps);
    };
    search("all days", Ricerca::periodi, {click("Check1"), click("Command1")});
    search("all apartments", Ricerca::appartamenti, {click("Check2")});
    search("one apartment", Ricerca::appartamenti, {pick("Combo1", -1)});
    search("all streets", Ricerca::vie, {click("Check4"), click("VEDI")});
    search("one street", Ricerca::vie, {pick("Combo2", -1), click("VEDI")});
    search("all months", Ricerca::mese, {click("Command2")});
    // The last entry of Combo1 and the name are set-up here; only CONFERMA is on the clock.
    add("search/free periods/booking page", vacant, window<prenotazione>(),
        {pick("Combo1", -1), enter("Text8", "ROSSI"), click("CONFERMA")});
}

void add_bookings(const Workbench& booked)
{
    // There is a single step, so it is the timed one: the three files are read, then the list is
    // filled.
    const auto list = [&](const std::string& name, const Step& step) {
        add("list/bookings/" + name, booked, window<visu_prenotazioni>(),
            {reading<Prenotazione, Cliente, Movimento>(booked, step)});
    };
    list("all", click("VEDI"));
    // Lines count from 0, so 6 is the seventh entry.
    list("July", pick("Combo1", 6));

    // Looked up once, at registration, so that finding the name costs the figures below nothing.
    const QString last = carica_clienti(booked.archivio)[999].nominativo;
    const MakeWindow of_client = window<VisuPrenotCliente>(Operazione::saldo_o_revoca);
    add("list/bookings/of a client", booked, of_client,
        {reading<Cliente>(booked, enter("Text1", last))});
    // The same window as above, but entering the name is now set-up and picking the first booking
    // is timed. The proof of success is a text in Text11, not lines in a list.
    add("search/booking/amounts", booked, of_client, {enter("Text1", last), pick("List1", 0)},
        "Text11");
    add("search/booking/to reprint", booked, window<TROVA_PRENOT>(),
        {click("Command4"), reading<Prenotazione, Cliente>(booked, pick("Combo1", 998))});
    add("search/booking/to refund", booked, window<RESTCAUZ>(),
        {reading<Prenotazione, Cliente, Appartamento>(booked, pick("NOCLI", 998))}, "Text1");
    add("search/booking/to annotate", booked, window<NotaPrenot>(),
        {reading<Cliente>(booked, enter("NRICH", "999"))}, "Text1");
    // The counterpart of the free periods on the booking page: there CONFERMA is timed, here the
    // entry of the name, whose outcome is expected in Text13.
    add("search/client/booking page", booked, window<prenotazione>(),
        {pick("Combo1", -1), enter("Text8", last)}, "Text13");
    add("search/client/invoice", booked, window<fattura>(Destinatario::cliente),
        {enter("Text8", "G")});
}

void add_owners(const Workbench& one_owner)
{
    // On this bench the first owner has every apartment and movement, so choosing that name brings
    // up the longest lists and statements.
    const QString owner = carica_proprietari(one_owner.archivio)[1].nominativo;
    const Step choose = enter("Combo1", owner);
    add("list/movements", one_owner, window<VEDISALDI>(ElencoMovimenti::tutti),
        {click("Command1")});
    add("list/apartments/card", one_owner, window<appartament>(), {choose});
    add("list/apartments/expense", one_owner, window<spese>(), {choose});
    add("statement/lines", one_owner, window<EstrattoContoPropr>(), {choose});
    add("statement/balance", one_owner, window<SaldoProprietario>(), {choose}, "Text4");
    add("statement/invoice", one_owner, window<fattura>(Destinatario::proprietario),
        {enter("Text8", owner)}, "Text15");
}

} // namespace

// Each group gets the archives that make it work hardest: every period free for the searches, full
// bookings for the booking lists, a single owner for the statements. The figures keep references
// to the benches, which must therefore outlive the run.
void add_lists(const Workbenches& benches)
{
    add_free_periods(benches.vacant);
    add_bookings(benches.booked);
    add_owners(benches.one_owner);

    // The last town of the file, and the postcode that most towns share.
    add("town/by name", benches.booked, window<insnomi>(),
        {click("MODICLI"), enter("Text4", "ZUNGRI")}, "Text3");
    // The outcome is the default List1, not a box as for the name, since one postcode can bring up
    // many towns.
    add("town/by postcode", benches.booked, window<insnomi>(),
        {click("MODICLI"), enter("Text3", "24060")});
}

} // namespace torvela::bench

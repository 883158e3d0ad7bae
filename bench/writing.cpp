// Saving a booking, the changes that look at other years, and making the PDFs.
#include "bookings/pagina/prenotazione.h"
#include "printing/documenti/documenti.h"
#include "store/anagrafiche.h"
#include "suites.h"

#include <QElapsedTimer>
#include <QFile>

namespace torvela::bench {
namespace {

/// The last booking that the archives have room for, with a note, from the click on SALVA.
void save_booking(State& state)
{
    Workbench bench{1};
    User user;
    user.open(window<prenotazione>(), bench.contesto);
    user.pick("Combo1", -1);
    user.enter("Text8", "ROSSI");
    user.click("CONFERMA");
    user.pick("List1", 0);
    user.control<TextArea>("Text20").set_text("Arrivo in serata");

    bench.disk.sync_ms = 0;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        user.click("SALVA");
    state.counters["figure"] = timer.nsecsElapsed() / 1e6 - bench.disk.sync_ms;
    state.counters["ms more in syncs"] = bench.disk.sync_ms;

    if (carica_prenotazioni(bench.archivio).righe() != 1000)
        throw std::runtime_error{"the booking was not saved"};
}

/// The one client whom only the earlier years name. He is put back for the next run.
void delete_client(State& state, const Workbench& bench)
{
    const Cliente last = carica_clienti(bench.archivio)[1000];
    for (auto _ : state)
        cancella_cliente(bench.archivio, 1000, bench.contesto.oggi());
    salva_clienti(bench.archivio, riga_nuova, last);
}

qsizetype pages_of(const QString& pdf)
{
    QFile file{pdf};
    return file.open(QIODevice::ReadOnly) ? file.readAll().count("/Type /Page\n") : 0;
}

} // namespace

void add_writing(Workbench& bench)
{
    add_figure("save/booking", {16}, save_booking);
    add_figure("delete/client", {50}, [&bench](State& state) { delete_client(state, bench); });
    const auto add_code = [&bench](const std::string& name, QString (*propose)(const Archivio&)) {
        add_figure("new code/" + name, {50}, [&bench, propose](State& state) {
            for (auto _ : state)
                propose(bench.archivio);
        });
    };
    add_code("client", prossimo_codice_cliente);
    add_code("owner", prossimo_codice_proprietario);

    const auto add_pdf = [&printer = bench.printer](const std::string& name, Target target,
                                                    void (*print)(Stampante&)) {
        add_figure("pdf/" + name, target, [&printer, print](State& state) {
            for (auto _ : state)
                print(printer);
            state.counters["pages"] = pages_of(printer.last_pdf);
        });
    };
    add_pdf("receipt", {80}, [](Stampante& stampante) {
        stampa_ricevuta_prenotazione(stampante, "999", Importo::euro(150));
    });
    add_pdf("register of clients", {500},
            [](Stampante& stampante) { stampa_elenco_anagrafica(stampante, Registro::clienti); });
}

} // namespace torvela::bench

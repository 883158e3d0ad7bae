/*
 * Builds the benches, registers the figures and runs them; the exit code is 2 for an unknown
 * argument, 1 for a failed figure, otherwise 0.
 */
#include "desktop/look.h"
#include "suites.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    using namespace torvela::bench;

    QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false);
    torvela::look::apply();
    // QApplication takes on the user's locale, which may write decimals with a comma.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // The figures refer to these, so they must outlive the run.
    Workbenches benches;
    add_windows(benches.booked);
    add_lists(benches);
    add_writing(benches.booked);
    add_process(benches.booked);

    Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.failed() ? 1 : 0;
}

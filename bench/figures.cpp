/*
 * Registers each figure with the benchmark library and prints its outcome as one line of a table.
 * add_figure() wraps the measuring function so that every run carries its target as a counter and
 * its unit as the label; Table::ReportRuns() reads both back from the finished runs. The value
 * judged is the counter "figure" where a run has set it, otherwise the wall time. An exception
 * becomes a failed run, and one failed run fails the figure.
 */
#include "figures.h"

#include <algorithm>
#include <cstdio>

namespace torvela::bench {
namespace {

using Run = Table::Run;

constexpr int repetitions = 15;

double figure_of(const Run& run)
{
    const auto given = run.counters.find("figure");
    return given != run.counters.end() ? given->second.value : run.GetAdjustedRealTime();
}

double median(std::vector<Run> runs, const std::function<double(const Run&)>& value)
{
    // The runs are a copy, so the caller's order is kept. Of 15 runs the one at index 7 is taken,
    // with seven on either side; there must be at least one run.
    std::ranges::sort(runs, {}, value);
    return value(runs[runs.size() / 2]);
}

} // namespace

void add_figure(const std::string& name, Target target, std::function<void(State&)> measure)
{
    const auto guarded = [target, measure = std::move(measure)](State& state) {
        state.counters["target"] = target.limit;
        state.SetLabel(target.unit);
        try {
            measure(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), guarded)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->Unit(benchmark::kMillisecond);
}

bool Table::ReportContext(const Context& context)
{
    const auto& cpu = context.cpu_info;
    std::printf("%d CPUs, load average %.1f, %d runs a figure\n", cpu.num_cpus,
                cpu.load_avg.empty() ? 0 : cpu.load_avg.front(), repetitions);
    std::printf("\n%-40s %8s %8s %8s %8s\n", "", "median", "worst", "CPU ms", "target");
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs)
{
    const Run& first = runs.front();
    // For repeated runs the library also reports its own mean, median and deviation, which would
    // print the figure again.
    if (first.run_type == Run::RT_Aggregate)
        return;
    std::printf("%-40s ", first.run_name.function_name.c_str());
    // Leaves before any counter is read, since a failed run may lack those that at() demands
    // below.
    if (const auto bad = std::ranges::find_if(runs, &Run::error_occurred); bad != runs.end()) {
        failed_ = true;
        std::printf("FAILED: %s\n", bad->error_message.c_str());
        return;
    }

    // The comparison is strict: a median of exactly 16 against a target of 16 is MISSED.
    const double figure = median(runs, figure_of);
    const double target = first.counters.at("target");
    std::printf("%8.2f %8.2f %8.2f %8g %-3s %-6s", figure,
                figure_of(std::ranges::max(runs, {}, figure_of)),
                median(runs, &Run::GetAdjustedCPUTime), target, first.report_label.c_str(),
                figure < target ? "ok" : "MISSED");
    // The names come from the first run, so a counter set there must be set in the other runs too,
    // or at() throws.
    for (const auto& counter : first.counters) {
        const std::string& name = counter.first;
        if (name != "figure" && name != "target")
            std::printf(" %.4g %s",
                        median(runs, [&](const Run& run) { return run.counters.at(name).value; }),
                        name.c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace torvela::bench

// A figure is a benchmark with a target. Each is taken several times, and its median is judged.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace torvela::bench {

using benchmark::State;

struct Target {
    double limit;
    const char* unit = "ms";
};

/// The figure is the wall time of the loop over the state, unless `measure` sets the counter
/// "figure". The loop runs once a call, so what stands before it is a fresh, untimed set-up.
/// An exception fails the figure.
void add_figure(const std::string& name, Target target, std::function<void(State&)> measure);

/// One line a figure.
class Table : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Some figure could not be taken. A missed target is no failure: the machine may be busy.
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

} // namespace torvela::bench

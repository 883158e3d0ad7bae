// The groups of figures, one a file.
#pragma once

#include "figures.h"
#include "workbench.h"

namespace torvela::bench {

void add_windows(Workbench& bench);
void add_lists(const Workbenches& benches);
void add_writing(Workbench& bench);
/// Add these last: the peak memory is that of all that ran before.
void add_process(const Workbench& bench);

} // namespace torvela::bench

#pragma once
#include "apps/sim/SimulatedRun.h"

#include <vector>

namespace bridgehold::sim {

// Plays every run in a process of its own, at most `jobs` at a time (a game's engine is the
// process's current one, so games share no thread), and answers their summaries in the order
// asked. A run that fails is reported on standard error and ends the whole batch with an error.
std::vector<RunSummary> PlayAll(const std::vector<RunOptions>& runs, int jobs);

} // namespace bridgehold::sim

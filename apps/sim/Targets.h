#pragma once
#include "apps/sim/SimulatedRun.h"

#include <string>
#include <vector>

namespace bridgehold::sim {

// Game time the check gives each policy: active plays through its first prestige and the run
// after it; casual gets its three days.
constexpr double kCheckActiveHours = 4;
constexpr double kCheckCasualHours = 72;
constexpr int kCheckSeeds = 8;

struct Target {
    std::string name;
    std::string measured;
    bool measurable = true;
    bool pass = false;
};

// Every target the content must reach, measured over the runs of each seed.
std::vector<Target> MeasureTargets(const std::vector<RunSummary>& active, const std::vector<RunSummary>& casual);
// The line `--check` prints for a target.
std::string Describe(const Target& target);

} // namespace bridgehold::sim

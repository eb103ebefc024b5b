#pragma once
#include "apps/sim/Policy.h"
#include "apps/sim/SimulatedRun.h"
#include "apps/sim/Targets.h"

#include <filesystem>
#include <vector>

namespace bridgehold::sim {

struct PolicyRuns {
    PolicyKind policy;
    double hours;
    std::vector<RunOptions> runs;
    std::vector<RunSummary> summaries;
};

// The CSV of a run in the report's folder: runs/<policy>-<seed>.csv.
std::filesystem::path RunCsv(const std::filesystem::path& folder, PolicyKind policy, std::uint64_t seed);

// report.md with the targets and the figures of every policy, the data of the plots and
// plots.gp, the gnuplot script that draws them into the same folder. The designer's notes on
// tuning, tuning.md in the folder, are part of the page.
void WriteReport(const std::filesystem::path& folder, const std::vector<PolicyRuns>& policies,
                 const std::vector<Target>& targets);

} // namespace bridgehold::sim

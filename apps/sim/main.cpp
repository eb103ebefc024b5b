// bridgehold-sim: the real game, headless and in process, played by a simulated player.
//
//   bridgehold-sim [--policy casual|active|idle] [--hours H] [--runs N] [--seed S] [--jobs J] [--out DIR]
//       plays N runs (seeds S, S+1, ...) of H hours each, one CSV per run in DIR; --trace prints
//       every action the player makes
//   bridgehold-sim --check [--jobs J] [--out DIR]
//       plays every policy the targets need over eight seeds and prints each target, pass or fail
//   bridgehold-sim --report DIR [--jobs J]
//       as --check, with idle too, and writes the report's page, data and plot script into DIR
#include "apps/sim/Report.h"
#include "apps/sim/RunPool.h"
#include "apps/sim/Targets.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace bridgehold::sim {
namespace {

struct Options {
    PolicyKind policy = PolicyKind::Active;
    double hours = 1;
    int runs = 1;
    std::uint64_t seed = 1;
    int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::filesystem::path out = "sim-runs";
    bool check = false;
    bool report = false;
    bool trace = false;
};

constexpr const char* kUsage =
    "usage: bridgehold-sim [--policy casual|active|idle] [--hours H] [--runs N] [--seed S] [--jobs J] [--out DIR] [--trace]\n"
    "       bridgehold-sim --check [--jobs J] [--out DIR]\n"
    "       bridgehold-sim --report DIR [--jobs J]\n";

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        try {
            if (option == "--check" || option == "--trace") {
                (option == "--check" ? options.check : options.trace) = true;
                continue;
            }
            if (!hasValue) {
                return std::nullopt;
            }
            ++i;
            if (option == "--policy") {
                const auto policy = PolicyNamed(value);
                if (!policy) {
                    return std::nullopt;
                }
                options.policy = *policy;
            } else if (option == "--hours") {
                options.hours = std::stod(value);
            } else if (option == "--runs") {
                options.runs = std::stoi(value);
            } else if (option == "--seed") {
                options.seed = std::stoull(value);
            } else if (option == "--jobs") {
                options.jobs = std::stoi(value);
            } else if (option == "--out") {
                options.out = value;
            } else if (option == "--report") {
                options.report = true;
                options.out = value;
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (options.hours <= 0 || options.runs < 1 || options.jobs < 1) {
        return std::nullopt;
    }
    return options;
}

PolicyRuns Plan(const Options& options, PolicyKind policy, double hours, int runs) {
    PolicyRuns plan{policy, hours, {}, {}};
    for (int i = 0; i < runs; ++i) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(i);
        RunOptions run{policy, hours, seed, options.out / "data" / (std::string(NameOf(policy)) + "-" + std::to_string(seed)),
                       RunCsv(options.out, policy, seed), options.trace};
        plan.runs.push_back(run);
    }
    return plan;
}

int Main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    // A run keeps only the game's errors: they are passed on as they come (see Simulate).
    engine::Log::SetEcho(false);
    std::vector<PolicyRuns> plans;
    if (options->check || options->report) {
        plans.push_back(Plan(*options, PolicyKind::Active, kCheckActiveHours, kCheckSeeds));
        plans.push_back(Plan(*options, PolicyKind::Casual, kCheckCasualHours, kCheckSeeds));
        if (options->report) {
            plans.push_back(Plan(*options, PolicyKind::Idle, kCheckActiveHours, kCheckSeeds));
        }
    } else {
        plans.push_back(Plan(*options, options->policy, options->hours, options->runs));
    }
    std::filesystem::create_directories(options->out / "runs");
    std::vector<RunOptions> all;
    for (const PolicyRuns& plan : plans) {
        all.insert(all.end(), plan.runs.begin(), plan.runs.end());
    }
    const std::vector<RunSummary> summaries = PlayAll(all, options->jobs);
    std::size_t next = 0;
    for (PolicyRuns& plan : plans) {
        plan.summaries.assign(summaries.begin() + static_cast<long>(next), summaries.begin() + static_cast<long>(next + plan.runs.size()));
        next += plan.runs.size();
    }
    std::filesystem::remove_all(options->out / "data");
    for (const PolicyRuns& plan : plans) {
        for (const RunSummary& run : plan.summaries) {
            std::cout << NameOf(plan.policy) << " seed " << run.seed << ": best wave " << run.bestWave << ", prestiges "
                      << run.prestiges << ", " << run.wallSeconds << " s wall for " << run.gameSeconds / 3600
                      << " game hours (policy " << 100 * run.policySeconds / run.wallSeconds << " %)\n";
        }
    }
    if (!options->check && !options->report) {
        return 0;
    }
    const std::vector<Target> targets = MeasureTargets(plans[0].summaries, plans[1].summaries);
    for (const Target& target : targets) {
        std::cout << Describe(target) << '\n';
    }
    if (options->report) {
        WriteReport(options->out, plans, targets);
    }
    const bool failed = std::any_of(targets.begin(), targets.end(), [](const Target& t) { return t.measurable && !t.pass; });
    return failed ? 1 : 0;
}

} // namespace
} // namespace bridgehold::sim

int main(int argc, char** argv) {
    try {
        return bridgehold::sim::Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bridgehold-sim: " << error.what() << '\n';
        return 1;
    }
}

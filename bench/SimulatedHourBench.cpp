// One hour of game time played by the balance simulator's active player from a fresh game, on
// one core: the figure the simulator must keep to five seconds. The counters say how much of the
// wall time went to the player's own looking and deciding, and how far the run got.
#include "apps/sim/SimulatedRun.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_SimulatedHourOfActivePlay(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bridgehold-sim-bench-" + std::to_string(getpid()));
    bridgehold::sim::RunSummary summary;
    for (auto _ : state) {
        summary = bridgehold::sim::Simulate({bridgehold::sim::PolicyKind::Active, 1, 1, folder / "data", folder / "run.csv"});
    }
    std::filesystem::remove_all(folder);
    state.counters["policy_share"] = summary.policySeconds / summary.wallSeconds;
    state.counters["best_wave"] = summary.bestWave;
}
BENCHMARK(BM_SimulatedHourOfActivePlay)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

// Whole engine frames over the gameplay scene's fight: twenty towers of every type on the grid
// and a crowd of enemies walking the bridge and striking the front row, with every system of the
// frame order, the per-frame hooks, the frame tasks, the tweens, the teardown and the draws to
// the null backend inside the timer. Frame/<enemies>/<workers>.
//
// Every run meets the same fight: a fixed seed, a warm-up until the crowd pressing on the walls
// is steady, and a fixed number of timed frames. Between frames, outside the timer, the dead are
// replaced on the spawn line and the towers repaired, so the crowd and the defence keep their
// size. The counters are the crowd's mean over the timed frames, the same for every worker count.
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "tests/src/enemies/Battlefield.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace {

using bridgehold::testing::Battlefield;

// Six seconds of play: the crowd spread over the bridge has closed up on the walls and the
// reinforcements from the spawn line have reached them.
constexpr int WarmUpFrames = 360;

void KeepUp(Battlefield& field, int enemies) {
    field.Reinforce(enemies);
    field.RepairTowers();
}

std::size_t Attacking() {
    return Battlefield::World().CreateQuery().All<bridgehold::EnemyEntity, bridgehold::HasTargetComponent>().Count();
}

// The process's peak resident memory; run one benchmark alone to read it for one battlefield.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KiB on Linux
}

void Frame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Battlefield field(std::filesystem::temp_directory_path() / "bridgehold-bench-frame", 1,
                      static_cast<std::size_t>(state.range(1)));
    field.SpreadEnemies(enemies);
    for (int i = 0; i < WarmUpFrames; ++i) {
        field.Frame();
        KeepUp(field, enemies);
    }

    double alive = 0;
    double attacking = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        field.Frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        alive += Battlefield::LivingEnemies();
        attacking += static_cast<double>(Attacking());
        KeepUp(field, enemies);
    }

    const auto frames = static_cast<double>(state.iterations());
    state.counters["alive"] = alive / frames;
    state.counters["attacking"] = attacking / frames;
    state.counters["per_enemy"] = benchmark::Counter(
        static_cast<double>(enemies), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(Frame)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({10000, 4})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The battlefield of a hundred thousand: the lane grid, targeting, movement, attacks, deaths and
// drawing all at full size.
BENCHMARK(Frame)
    ->ArgsProduct({{100000}, {1, 2, 4, 8}})
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

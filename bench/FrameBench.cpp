// The whole simulation pass, every system of the frame order, over the gameplay scene's fight:
// twenty towers of every type on the grid and a crowd of enemies walking the bridge and striking
// the front row. Frame/<enemies>/<workers>.
//
// Each iteration is a whole engine frame, so shells fly, towers check their health, the death
// queue frees the squares of the dead and the renderer takes the draws as in play; only the pass
// itself is timed.
// Between frames the dead are replaced on the spawn line and the towers repaired, so every pass
// meets the same crowd and the same defence.
#include "engine/ecs/World.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "tests/src/enemies/Battlefield.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace {

using bridgehold::testing::Battlefield;

// Two seconds of play before timing: the front of the crowd reaches the walls, the towers have
// their targets and the first shells are in the air.
constexpr int WarmUpFrames = 120;

void KeepUp(Battlefield& field, int enemies) {
    field.Reinforce(enemies);
    field.RepairTowers();
}

void Frame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    Battlefield field(std::filesystem::temp_directory_path() / "bridgehold-bench-frame", 1,
                      static_cast<std::size_t>(state.range(1)));
    engine::ecs::World& world = Battlefield::World();
    std::chrono::duration<double> pass{0};
    field.Engine().SetSimulationPass([&] {
        const auto start = std::chrono::steady_clock::now();
        world.Update();
        pass = std::chrono::steady_clock::now() - start;
    });
    field.SpreadEnemies(enemies);
    for (int i = 0; i < WarmUpFrames; ++i) {
        field.Frame();
        KeepUp(field, enemies);
    }

    for (auto _ : state) {
        field.Frame();
        state.SetIterationTime(pass.count());
        KeepUp(field, enemies);
    }

    const std::size_t attacking =
        world.CreateQuery().All<bridgehold::EnemyEntity, bridgehold::HasTargetComponent>().Count();
    state.counters["per_enemy"] = benchmark::Counter(static_cast<double>(enemies),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    // How many of the crowd were striking a tower when the run ended.
    state.counters["attacking"] = static_cast<double>(attacking);
}

BENCHMARK(Frame)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({10000, 4})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

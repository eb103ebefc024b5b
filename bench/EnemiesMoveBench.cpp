// The cost of the enemies' walk in one simulation pass: the evenness swap, the move on the lane
// grid and the reach test, for a crowd spread over the bridge in front of twenty tower blocks.
// EnemiesMove/<enemies>/<workers>.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ecs/World.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"
#include "src/combat/CombatWorld.h"
#include "src/enemies/EnemiesMoveSystem.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemiesTargetingSystem.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/EvennessSystem.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/frame/FrameOrder.h"
#include "src/presentation/GlobalReferenceManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace bridgehold;

// Builds a small scene with its own world, lanes, tower blocks and crowd, then times whole engine
// frames. The first argument is the number of enemies, the second the worker count.
void EnemiesMove(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "bridgehold-bench-enemies-move";
    engine::Engine engine(engine::EngineConfig{folder, 1});
    engine.Scenes().CreateScene("Bench");
    for (const float x : {-10.0f, 10.0f}) {
        engine.CreateObject("Flag").SetTag("SpawnLineFlag");
        // Relies on the flag just created being the last object in the engine's list.
        engine.Objects().back()->GetTransform().SetPosition({x, 0, -70});
    }
    engine::SceneObject& crate = engine.CreateObject("CrateSpawnPoint");
    crate.GetTransform().SetPosition({0, 0, 12});
    engine::SceneObject& managers = engine.CreateObject("Managers");
    managers.AddComponent<CombatWorld>(BuildFrameOrder);
    QuadrantGrid& lanes = managers.AddComponent<QuadrantGrid>();
    managers.AddComponent<GlobalReferenceManager>().SetCrateSpwn(crate);
    auto& materials = managers.AddComponent<EnemiesReferenceManager>();
    for (int i = 0; i < 8; ++i) {
        materials.m_materials.push_back(std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet));
    }

    engine::ecs::World& world = CombatWorld::GetWorld();
    world.SetWorkerCount(static_cast<std::size_t>(state.range(1)));
    // The braces evaluate left to right, so the systems are both created and added to the
    // simulation in this order: evenness, move, targeting.
    for (auto* system : std::initializer_list<engine::ecs::System*>{&world.CreateSystem<EvennessSystem>(),
                                                                    &world.CreateSystem<EnemiesMoveSystem>(),
                                                                    &world.CreateSystem<EnemiesTargetingSystem>()}) {
        world.Simulation().Add(*system);
    }
    // Twenty blocks two units apart: x runs -3, -1, 1, 3 and z runs 0 to 8.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            lanes.SetDefenceObject({-3.0f + 2.0f * static_cast<float>(column), 0, 2.0f * static_cast<float>(row)});
        }
    }
    // Seeded on every call, so each run of the benchmark draws the same starting positions. The
    // crowd starts between z -70 and -5, short of the first row of blocks at z 0, and cycles
    // through the repo's first four entries.
    engine::Random::Seed(1);
    for (int i = 0; i < state.range(0); ++i) {
        EnemiesRepo::Instance()[i % 4].Create(
            {engine::Random::Range(-9.5f, 9.5f), 0, engine::Random::Range(-70.0f, -5.0f)});
    }
    // Each iteration is one frame of a sixtieth of a second, and the crowd walks on from where the
    // last one left it; setup stays outside the timing.
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
    }
    // The inverted rate gives time per enemy per frame: 1000 enemies in a 500 microsecond frame
    // come to 0.5 microseconds each.
    state.counters["per_enemy"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The first two cases differ only in crowd size and the last two only in workers, so each
// neighbouring pair isolates one effect.
BENCHMARK(EnemiesMove)->Args({1000, 1})->Args({10000, 1})->Args({10000, 4})->Unit(benchmark::kMicrosecond);

} // namespace

// The enemies' drawing as a frame runs it: the animation steps every enemy through its sheet and
// the renderer batches the crowd into instanced draws. Enemies are the shipped kind 0 (an 8-frame
// sheet), laid out on the bridge; frames are 1/60 s, so about one enemy in six changes its frame
// in any one pass, as in play. The null backend stands in for the device.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"
#include "src/camera/CameraManager.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/rendering/EnemiesAnimationSystem.h"
#include "src/enemies/rendering/EnemiesRenderingSystem.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace bridgehold;

constexpr int Kind = 0;
constexpr float FrameSeconds = 1.0f / 60.0f;

// An engine with a main camera, the enemy materials and a world holding the two systems and a
// crowd of one kind.
class EnemyCrowd {
public:
    EnemyCrowd(int enemies, std::size_t workers)
        : m_engine(engine::EngineConfig{std::filesystem::temp_directory_path() / "bridgehold-bench-enemies", 1}),
          m_renderer(m_engine, m_backend),
          m_world(workers) {
        m_engine.Scenes().CreateScene("Bench");
        engine::SceneObject& camera = m_engine.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<CameraManager>().SetCamera(camera);
        auto& references = m_engine.CreateObject("Managers").AddComponent<EnemiesReferenceManager>();
        for (int id = 0; id < ContentSettings::Instance().NumberOfMaterials; ++id) {
            auto material = std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet);
            material->SetInstancingEnabled(true);
            references.m_materials.push_back(material);
        }
        // Time::DeltaTime keeps the step of the last frame; the passes below run outside frames.
        m_engine.Frame(FrameSeconds);

        m_world.Simulation().Add(m_world.CreateSystem<EnemiesAnimationSystem>());
        m_world.Simulation().Add(m_world.CreateSystem<EnemiesRenderingSystem>());
        const ContentImportManager& content = ContentImportManager::Instance();
        const std::string row = std::to_string(Kind);
        const SpriteSheetComponent sheet{{content.GetDataFloat("Enemies", row, "runAnimTimerRatio"),
                                          content.GetDataFloat("Enemies", row, "attackAnimTimerRatio")},
                                         content.GetDataInt("Enemies", row, "frames"),
                                         {0, 0, 0}};
        const float speed = EnemiesRepo::Instance()[Kind].Speed();
        engine::ecs::Archetype& archetype =
            m_world.GetArchetype<EnemyEntity, RenderComponent, Position, SpeedComponent, HealthComponent>();
        for (int i = 0; i < enemies; ++i) {
            const engine::ecs::Entity enemy = m_world.Create(archetype);
            m_world.Set(enemy, EnemyEntity{Kind});
            m_world.Set(enemy, RenderComponent{0, (2 * i) % sheet.NumberOfFrames, i % 2, {}, glm::mat4(0.0f)});
            m_world.Set(enemy, Position{{static_cast<float>(i % 40) * 0.5f - 10, 0, static_cast<float>(i / 40) * -0.5f}});
            m_world.Set(enemy, SpeedComponent{speed});
            m_world.SetShared(enemy, sheet);
        }
    }
    void Pass() { m_world.Update(); }
    // Hands the queued draws to the backend, which keeps them as the last frame.
    void Draw() { m_renderer.DrawFrame(); }
    const engine::RecordedFrame& Drawn() const { return m_backend.LastFrame(); }

private:
    engine::Engine m_engine;
    engine::NullRenderBackend m_backend;
    engine::Renderer m_renderer;
    engine::ecs::World m_world;
};

// Counters: how many draws 2,500 enemies of one kind cost, and the sizes of the first and last.
void EnemiesInstancedDraws(benchmark::State& state) {
    EnemyCrowd crowd(2500, 1);
    for (auto _ : state) {
        crowd.Pass();
        state.PauseTiming();
        crowd.Draw();
        state.ResumeTiming();
    }
    const auto& draws = crowd.Drawn().cameras.at(0).draws;
    state.counters["draws"] = static_cast<double>(draws.size());
    state.counters["first"] = static_cast<double>(draws.front().InstanceCount());
    state.counters["last"] = static_cast<double>(draws.back().InstanceCount());
}
BENCHMARK(EnemiesInstancedDraws)->Unit(benchmark::kMicrosecond);

// One animation and rendering pass; the argument pair is (enemies, workers).
void EnemiesAnimationAndRendering(benchmark::State& state) {
    EnemyCrowd crowd(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        crowd.Pass();
        state.PauseTiming();
        crowd.Draw();
        state.ResumeTiming();
    }
    state.counters["enemies"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(EnemiesAnimationAndRendering)->Args({10000, 1})->Args({10000, 4})->Unit(benchmark::kMicrosecond);

} // namespace

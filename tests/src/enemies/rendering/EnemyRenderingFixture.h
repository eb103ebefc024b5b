/*
 * Builds the scene and tables for the enemy drawing tests and lets them read back what was drawn.
 * The constructor loads three enemy kinds and makes the renderer, one main camera and the
 * materials; a test then chooses the device, calls CreateWorld, spawns enemies and runs frames. In
 * each frame the animation system fills the RenderComponent of enemies that are due a step, and
 * the drawing systems turn those components into the draws that Draws returns. Spawn and Render
 * use the current world, so CreateWorld has to come before them.
 */
#pragma once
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
#include "src/enemies/rendering/BossHpBarOffsetRepo.h"
#include "src/enemies/rendering/BossHpBarRenderingSystem.h"
#include "src/enemies/rendering/BossHpBarRenderingSystemWithoutInstancing.h"
#include "src/enemies/rendering/EnemiesAnimationSystem.h"
#include "src/enemies/rendering/EnemiesRenderDict.h"
#include "src/enemies/rendering/EnemiesRenderingSystem.h"
#include "src/enemies/rendering/EnemiesRenderingSystemWithoutInstancing.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace bridgehold::testing {

// Three kinds: a walker with an 8-frame sheet, a runner with a 4-frame sheet, and a boss.
inline constexpr const char* RenderingEnemiesTable =
    "Enemy,isBoss,hp,speed,damage,attackTimer,distance,probability,explosionRange,width,height,bottomOffset,frames,"
    "materialId,runAnimTimerRatio,attackAnimTimerRatio,xShift,yShift,zShift,hpBarOffset\n"
    "Types,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,Number,"
    "Number,Number,Number,Number\n"
    "0,0,100,2,10,1,5,0.5,0,1.2,1.5,0.1,8,0,0.3,0.4,0,0.5,-0.2,0\n"
    "1,0,50,4,5,1,5,0.5,0,1,1,0,4,1,0.6,0.8,0.1,0,0,0\n"
    "2,1,200,1,30,2,6,0,0,2,2.5,0,8,1,0.5,0.5,0,1,0,3.5\n";

// An enemy as the creators leave it, reduced to what the drawing reads.
struct TestEnemy {
    // Walker, Runner or Boss. Spawn uses it unchecked as an index into its three sheets, so other
    // values are out of range.
    int level = 0;
    glm::vec3 position{0.0f};
    // The column to show first; it has to be below the sheet's frame count, 4 for the runner and 8
    // for the other two.
    int frame = 0;
    // 0 for walking, 1 for attacking.
    int mode = 0;
    float speed = 2;
    // Half of the boss's 200 in the table, so a boss spawned with this default has a half-empty
    // bar.
    int health = 100;
};

// The enemy drawing in a world of its own, run as the engine's simulation pass, with a renderer
// whose null backend records the frame's draws for one main camera.
class EnemyRenderingTest : public engine::testing::EngineTest {
protected:
    static constexpr int Walker = 0;
    static constexpr int Runner = 1;
    static constexpr int Boss = 2;
    // The sheets repeat the table's two timer ratios, frame count and shifts, because Spawn sets
    // them directly without reading the table. A change to one has to be made in the other.
    static inline const SpriteSheetComponent WalkerSheet{{0.3f, 0.4f}, 8, {0, 0.5f, -0.2f}};
    static inline const SpriteSheetComponent RunnerSheet{{0.6f, 0.8f}, 4, {0.1f, 0, 0}};
    static inline const SpriteSheetComponent BossSheet{{0.5f, 0.5f}, 8, {0, 1, 0}};

    EnemyRenderingTest() {
        // NumberOfMaterials matches the two sheet materials made below, and HpBarMesh gives the
        // bar's width and height.
        LoadTables({{"Enemies", RenderingEnemiesTable},
                     {"Settings", "Setting,Value,SecondaryValue\nTypes,Number,Number\nNumberOfMaterials,2,\n"
                                  "HpBarMesh,1.2,0.15\n"}});
        m_renderer.emplace(m_engine, m_backend);

        engine::SceneObject& cameraObject = m_engine.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetRotation(CameraRotation);
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<CameraManager>().SetCamera(cameraObject);

        m_references = &m_engine.CreateObject("Managers").AddComponent<EnemiesReferenceManager>();
        // The table's materialId values 0 and 1 are places in this list, so the order matters; the
        // boss shares material 1 with the runner.
        for (int i = 0; i < 2; ++i) {
            m_references->m_materials.push_back(Instanced(std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet)));
        }
        m_references->m_hpBarMaterial = Instanced(std::make_shared<engine::Material>(engine::ShaderNames::kHealthBar));
        m_references->m_hpBarBackgroundMaterial =
            Instanced(std::make_shared<engine::Material>(engine::ShaderNames::kHealthBar));
        m_engine.SetSimulationPass([this] {
            // The pass is installed before there is a world, and CreateWorld may replace the world
            // later, so it looks at m_world afresh in each frame.
            if (m_world) {
                m_world->Update();
            }
        });
    }
    ~EnemyRenderingTest() override {
        // The pass captures this object, so it is removed before the world goes and before the
        // base class destroys the engine.
        m_engine.SetSimulationPass(nullptr);
        m_world.reset();
    }

    // The systems are made after the test has chosen the device, as the game makes them at start.
    void CreateWorld(std::size_t workers = 1) {
        // The assignment destroys any earlier world, so entities and component references taken
        // from that one are no longer valid.
        m_world = std::make_unique<engine::ecs::World>(workers);
        engine::ecs::SystemGroup& simulation = m_world->Simulation();
        // Animation goes first because a new enemy has a zero matrix and window until it has run.
        // Sprites go before bars, and the bar tests count on that order when they index the draws.
        simulation.Add(m_world->CreateSystem<EnemiesAnimationSystem>());
        simulation.Add(m_world->CreateSystem<EnemiesRenderingSystem>());
        simulation.Add(m_world->CreateSystem<EnemiesRenderingSystemWithoutInstancing>());
        simulation.Add(m_world->CreateSystem<BossHpBarRenderingSystem>());
        simulation.Add(m_world->CreateSystem<BossHpBarRenderingSystemWithoutInstancing>());
    }

    engine::ecs::Entity Spawn(const TestEnemy& enemy) {
        static const SpriteSheetComponent* const sheets[] = {&WalkerSheet, &RunnerSheet, &BossSheet};
        engine::ecs::World& world = *m_world;
        const engine::ecs::Entity entity =
            world.Create(world.GetArchetype<EnemyEntity, RenderComponent, Position, SpeedComponent, HealthComponent>());
        world.Set(entity, EnemyEntity{enemy.level});
        // A timer of zero makes the first step due at once, which overwrites the zero window and
        // matrix before anything is drawn.
        world.Set(entity, RenderComponent{0, enemy.frame, enemy.mode, glm::vec4(0.0f), glm::mat4(0.0f)});
        world.Set(entity, Position{enemy.position});
        world.Set(entity, SpeedComponent{enemy.speed});
        world.Set(entity, HealthComponent{enemy.health});
        world.SetShared(entity, *sheets[enemy.level]);
        // Added on top of the common components, so bosses have a different component set from the
        // other enemies.
        if (enemy.level == Boss) {
            world.Add<BossEntity>(entity);
        }
        return entity;
    }

    // Refers straight into the world, so a test can change the component, but must copy it to keep
    // it past the next CreateWorld.
    RenderComponent& Render(engine::ecs::Entity entity) { return m_world->Get<RenderComponent>(entity); }

    // Every draw of the last frame, in the order it was issued.
    const std::vector<engine::RecordedDraw>& Draws() const { return m_backend.LastFrame().cameras.at(0).draws; }

    // A tilt of 35 degrees about x, so a quad that ignored the camera's rotation would fail the
    // matrix test.
    static inline const glm::quat CameraRotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0));
    // Sprites and health bars both send their windows under this name, as an array with instancing
    // and a single vector without.
    static inline const engine::PropertyId Uv{"_MainTex_UV"};

    // Declared before the renderer built on it, so it is destroyed after the renderer.
    engine::NullRenderBackend m_backend;
    // Optional so that a test can reset it and see how the systems behave with nothing to draw on.
    std::optional<engine::Renderer> m_renderer;
    std::unique_ptr<engine::ecs::World> m_world;
    EnemiesReferenceManager* m_references = nullptr;

private:
    // Instancing is enabled on the material whatever the device can do, because tests choose the
    // device only after the constructor has run.
    static std::shared_ptr<engine::Material> Instanced(std::shared_ptr<engine::Material> material) {
        material->SetInstancingEnabled(true);
        return material;
    }
};

} // namespace bridgehold::testing

/*
 * Builds the combat world the targeting and shooting tests share, with short ways to create
 * enemies, turrets and teslas and to read back targets and health. The constructor registers the
 * systems so that held targets are checked before new ones are chosen, shooting follows the
 * choice, and the damage queue is worked off last. The simulation pass updates the world, so a
 * test sets up entities, runs frames and then inspects the components.
 */
#pragma once
#include "engine/ecs/World.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/combat/targeting/TargetCheckSystem.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "src/combat/turret/TurretShootingSystem.h"
#include "tests/engine/core/EngineFixture.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>

namespace bridgehold::testing {

// A world of its own running the targeting, shooting and damage systems in their frame order, as
// the engine's simulation pass, with a damage queue in the scene. Towers and enemies are bare
// entities: no tower objects, so nothing else moves or removes them.
class CombatTest : public engine::testing::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit CombatTest(std::size_t workers = 1) : m_world(workers) {
        m_engine.CreateObject("DamageQueue").AddComponent<DamageQueue>();
        engine::ecs::SystemGroup& simulation = m_world.Simulation();
        simulation.Add(m_world.CreateSystem<TargetCheckSystem>());
        auto& attacks = m_world.CreateSystem<AttackSystemGroup>();
        simulation.Add(attacks);
        attacks.Add(m_world.CreateSystem<AutoTargetingSystem>());
        auto& manual = m_world.CreateSystem<ManualTargetingSystem>();
        // Manual targeting starts switched off so that the two ways of choosing do not compete; a
        // test of manual aim has to swap them.
        manual.SetEnabled(false);
        attacks.Add(manual);
        attacks.Add(m_world.CreateSystem<TurretShootingSystem>());
        attacks.Add(m_world.CreateSystem<TeslaShootingSystem>());
        simulation.Add(m_world.CreateSystem<DamageQueueSystem>());
        m_engine.SetSimulationPass([this] { m_world.Update(); });
    }
    // The pass captures this, and m_world is destroyed before the inherited engine, so the pass
    // must be cleared first or the engine would keep a callback into a dead world.
    ~CombatTest() override { m_engine.SetSimulationPass(nullptr); }

    // An enemy whose health reaches zero stays in the world until the test destroys it.
    engine::ecs::Entity Enemy(const glm::vec3& position, int health = 1000) {
        const engine::ecs::Entity enemy = m_world.Create();
        m_world.Add(enemy, EnemyEntity{0});
        m_world.Add(enemy, HealthComponent{health});
        m_world.Add(enemy, Position{position});
        return enemy;
    }

    // Designated initializers override single values; the default timer of 0 means ready to fire,
    // while a large one such as 100 keeps a tower from shooting during a short test.
    struct Attack {
        int damage = 1;
        float range = 100;
        float reload = 1;
        float timer = 0;
    };

    engine::ecs::Entity Turret(const glm::vec3& position, const Attack& attack) {
        const engine::ecs::Entity turret = Tower(position, attack);
        m_world.Add(turret, TurretEntity{});
        return turret;
    }

    // The key comes back as the first argument of OnTeslaAttack, which lets a test tell discharges
    // apart.
    engine::ecs::Entity Tesla(const glm::vec3& position, const Attack& attack, int count, float jump, int key = 0) {
        const engine::ecs::Entity tesla = Tower(position, attack);
        m_world.Add(tesla, TeslaEntity{});
        m_world.Add(tesla, TeslaAttackComponent{count, jump});
        m_world.Add(tesla, ParentComponent{key});
        return tesla;
    }

    // Having a target is expressed by the presence of HasTargetComponent, so a missing component
    // becomes an empty optional.
    std::optional<engine::ecs::Entity> TargetOf(engine::ecs::Entity entity) const {
        if (const auto* target = m_world.TryGet<HasTargetComponent>(entity)) {
            return target->Target;
        }
        return std::nullopt;
    }
    int Health(engine::ecs::Entity entity) const { return m_world.Get<HealthComponent>(entity).Value; }

    template <class T>
    T& System() {
        return m_world.GetSystem<T>();
    }

    engine::ecs::World m_world;

private:
    // No HasTargetComponent is added: a new tower has no target until a system or the test gives
    // it one.
    engine::ecs::Entity Tower(const glm::vec3& position, const Attack& attack) {
        const engine::ecs::Entity tower = m_world.Create();
        m_world.Add(tower, Position{position});
        m_world.Add(tower, HealthComponent{100});
        m_world.Add(tower, AttackDamageComponent{attack.damage});
        m_world.Add(tower, AttackRangeComponent{attack.range});
        m_world.Add(tower, AttackTimerStateComponent{attack.timer});
        m_world.Add(tower, AttackTimerOriginalComponent{attack.reload});
        m_world.Add(tower, TargetPositionComponent{});
        return tower;
    }
};

} // namespace bridgehold::testing

#pragma once
#include "engine/ecs/World.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/enemies/attacks/EnemiesAttackSystem.h"
#include "src/enemies/attacks/EnemyBombersSystem.h"
#include "src/enemies/deaths/EnemiesDeadSystem.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "tests/engine/core/EngineFixture.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace bridgehold::testing {

// A world of its own running, in their frame order, the enemies' attacks, the damage and the
// dead-enemy system as the engine's simulation pass, with the damage and death queues in the
// scene. Enemies and towers are bare entities, so nothing moves or targets on its own.
class DeathsTest : public engine::testing::EngineTest {
protected:
    explicit DeathsTest(std::size_t workers = 1) : m_world(workers) {
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        managers.AddComponent<DamageQueue>();
        m_deathQueue = &managers.AddComponent<EnemiesDeathQueue>();
        engine::ecs::SystemGroup& simulation = m_world.Simulation();
        auto& attacks = m_world.CreateSystem<AttackSystemGroup>();
        simulation.Add(attacks);
        attacks.Add(m_world.CreateSystem<EnemiesAttackSystem>());
        attacks.Add(m_world.CreateSystem<EnemyBombersSystem>());
        simulation.Add(m_world.CreateSystem<DamageQueueSystem>());
        simulation.Add(m_world.CreateSystem<EnemiesDeadSystem>());
        m_engine.SetSimulationPass([this] { m_world.Update(); });
        m_deathQueue->Keep(
            m_deathQueue->OnEnemyDeathExplosion.Subscribe([this](Position, int level) { m_explosions.push_back(level); }));
        m_deathQueue->Keep(m_deathQueue->OnEnemyDeathMoneyAdd.Subscribe([this](Position) { ++m_payouts; }));
    }
    ~DeathsTest() override { m_engine.SetSimulationPass(nullptr); }

    engine::ecs::Entity Enemy(const glm::vec3& position, int health = 100, int level = 0) {
        const engine::ecs::Entity enemy = m_world.Create();
        m_world.Add(enemy, EnemyEntity{level});
        m_world.Add(enemy, HealthComponent{health});
        m_world.Add(enemy, Position{position});
        m_world.Add(enemy, EnemiesAttackTimerComponent{0, 1});
        m_world.Add(enemy, RenderComponent{});
        m_world.Add(enemy, DamageComponent{10});
        m_world.Add(enemy, EnemiesMoveComponent{});
        return enemy;
    }

    // A tower's child entity, as enemies and blasts meet it.
    engine::ecs::Entity TowerEntity(const glm::vec3& position, int health = 1000) {
        const engine::ecs::Entity tower = m_world.Create();
        m_world.Add(tower, ParentComponent{0});
        m_world.Add(tower, Position{position});
        m_world.Add(tower, HealthComponent{health});
        return tower;
    }

    int Health(engine::ecs::Entity entity) const { return m_world.Get<HealthComponent>(entity).Value; }

    engine::ecs::World m_world;
    EnemiesDeathQueue* m_deathQueue = nullptr;
    // Levels of the death explosions raised, in order, and the count of gold effects.
    std::vector<int> m_explosions;
    int m_payouts = 0;
};

} // namespace bridgehold::testing

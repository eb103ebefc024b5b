#pragma once
#include "engine/ecs/Entity.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"

#include <glm/vec3.hpp>

#include <array>
#include <string>

namespace engine::ecs {
class Archetype;
class World;
} // namespace engine::ecs

namespace bridgehold {

// The values of one enemy kind, read from its row of the "Enemies" table, and the stamping out
// of enemies of that kind in the combat world.
class EnemyCreator {
public:
    virtual ~EnemyCreator() = default;
    EnemyCreator(const EnemyCreator&) = delete;
    EnemyCreator& operator=(const EnemyCreator&) = delete;

    float Speed() const { return m_speed.Value; }
    int Health() const { return m_health.Value; }
    float Distance() const { return m_distance.Value; }
    float Probability() const { return m_probability; }
    bool IsBoss() const { return m_isBoss; }

    // Makes one enemy of this kind at `position`, with its first goal chosen. It changes the
    // world's structure directly, so it must not be called from inside a system's iteration.
    virtual engine::ecs::Entity Create(const glm::vec3& position);

protected:
    explicit EnemyCreator(int level);

    // Reads the kind's row; EnemyKindException for values no enemy can live with.
    virtual void LoadData(int level);

    // The component set of a new enemy in a given world. Looked up at each creation rather than
    // kept, because creators outlive the scene's world.
    engine::ecs::Archetype& (*m_archetype)(engine::ecs::World& world) = nullptr;
    EnemyEntity m_enemy;
    SpeedComponent m_speed;
    HealthComponent m_health;
    DamageComponent m_damage;
    EnemiesAttackTimerComponent m_attackTimer;
    DistanceComponent m_distance;
    EnemyBomberComponent m_enemyBomberComponent;
    float m_probability = 0;
    bool m_isBoss = false;
    const std::array<int, 2> m_bomberIds{9, 12};

    static std::string RowName(int level) { return std::to_string(level); }
    bool IsBomber() const;
};

} // namespace bridgehold

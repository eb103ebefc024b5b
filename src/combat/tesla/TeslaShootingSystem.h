#pragma once
#include "engine/core/Event.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"
#include "src/combat/damage/DamageQueueElement.h"
#include "src/combat/targeting/EnemySnapshot.h"

#include <glm/vec3.hpp>

#include <vector>

namespace bridgehold {

struct TeslaAttackComponent;

// Tesla discharges: a ready tesla strikes its target and the strike jumps on, each time to the
// first enemy (in query order, not the nearest) not yet hit that stands within the jump range of
// the enemy hit last, until the discharge has hit AttackCount enemies or finds no one in reach.
// Every link deals the tesla's full damage. Teslas count down with or without a target.
class TeslaShootingSystem final : public engine::ecs::System {
public:
    // Once per discharge: the tesla's tower key and the positions of the enemies hit, target first.
    // The list is only valid during the call.
    engine::Event<int, const std::vector<glm::vec3>&> OnTeslaAttack;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    // Fills the chain from its first link on; false when the target cannot be struck.
    bool BuildChain(const engine::ecs::World& world, engine::ecs::Entity target, const TeslaAttackComponent& attack);
    bool InChain(engine::ecs::Entity enemy) const;

    engine::ecs::Query* m_timers = nullptr;
    engine::ecs::Query* m_enemies = nullptr;
    engine::ecs::Query* m_readyTeslas = nullptr;
    engine::ecs::WriteQueue<DamageQueueElement> m_damage;
    EnemySnapshot m_snapshot;
    // The discharge being built; kept between discharges so that chains allocate nothing.
    std::vector<engine::ecs::Entity> m_chain;
    std::vector<glm::vec3> m_chainPositions;
};

} // namespace bridgehold

#pragma once
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"
#include "src/combat/damage/DamageQueueElement.h"
#include "src/combat/targeting/EnemySnapshot.h"

namespace bridgehold {

// Landing and blast. A shell entity that is below ground level and at least 0.3 s old has
// landed: every enemy standing nearer than its radius right now takes damage that falls
// linearly from the full value at the centre to nothing at the rim, whoever the shell was aimed
// at. Its scene object is retired in the same frame and its entity removed at the start of the
// next one.
class MortarBulletSystem final : public engine::ecs::System {
public:
    // Shells must not explode at the barrel of a mortar that stands in a dip.
    static constexpr float ArmingTime = 0.3f;
    static constexpr float GroundLevel = 0.001f;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_shells = nullptr;
    engine::ecs::Query* m_enemies = nullptr;
    EnemySnapshot m_snapshot;
    engine::ecs::WriteQueue<DamageQueueElement> m_damages;
    engine::ecs::WriteQueue<int> m_landedKeys;
};

} // namespace bridgehold

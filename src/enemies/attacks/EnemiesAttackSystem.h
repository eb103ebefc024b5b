#pragma once
#include "engine/ecs/System.h"
#include "engine/ecs/WriteQueue.h"
#include "src/combat/damage/DamageQueueElement.h"

namespace bridgehold {

// Enemies that have reached their tower strike it at their own pace. The timer runs only while
// an enemy has a target, and the frame in which it strikes does not count down: an enemy whose
// timer starts at 0 strikes on its second frame with a target. Bombers never strike; they
// explode instead.
class EnemiesAttackSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_attackers = nullptr;
    // The shared damage queue takes one writer at a time, so the loop collects here first.
    engine::ecs::WriteQueue<DamageQueueElement> m_damages;
};

} // namespace bridgehold

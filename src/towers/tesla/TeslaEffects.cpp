/*
 * Spins the tesla's rotating base a little each frame, at a rate taken from the attack timer on
 * the tower's child entity, using the Tesla component that Start looks up.
 */
#include "src/towers/tesla/TeslaEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/Tesla.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace bridgehold {

void TeslaEffects::Start() {
    if (Tesla* tesla = Object().GetComponent<Tesla>()) {
        m_tesla = engine::RefTo(*tesla);
    }
}

void TeslaEffects::Update() {
    const Tesla* tesla = m_tesla.Get();
    engine::SceneObject* rotateBase = m_rotateBase.Get();
    const engine::ecs::World* world = CombatWorld::FindWorld();
    if (tesla == nullptr || rotateBase == nullptr || tesla->GetAttackSpeed() <= 0 || world == nullptr) {
        return;
    }
    const AttackTimerStateComponent* timer = world->TryGet<AttackTimerStateComponent>(tesla->GetChildEntity());
    if (timer == nullptr) {
        return;
    }
    const float period = 1.0f / tesla->GetAttackSpeed();
    // The factor is the reload time already elapsed, capped at one period. With an attack speed of
    // 0.5 the period is 2: a timer of 1.5 gives 0.5, and a timer at or below 0 gives 2.
    const float degrees = engine::Time::DeltaTime() * m_rotateSpeedMultiplier * std::min(period - timer->Value, period);
    engine::Transform& transform = rotateBase->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

} // namespace bridgehold

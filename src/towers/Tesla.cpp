/*
 * Adds to the common attack stats how many enemies a strike reaches and how far it may jump, and
 * pairs the tesla with its own entity manager. Stat records and templates are cast before any
 * field is assigned, so a wrong kind throws with the stats untouched.
 */
#include "src/towers/Tesla.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "src/towers/TeslaEntityManager.h"
#include "src/towers/KindCast.h"
#include "src/towers/TeslaValue.h"
#include "src/towers/TowerExceptions.h"

namespace bridgehold {

void Tesla::SetValuesFromUpgradeValues(const ITowerValue& value) {
    const auto& teslaValue = KindCast<const TeslaValue, TowerValueException>(value, "A tesla takes tesla stats only");
    SetAttackValues(teslaValue);
    AttackCount = teslaValue.AttackCount;
    AttackTransitionMaxRange = teslaValue.AttackTransitionMaxRange;
}

void Tesla::CopyTemplateStats(const Tower& towerTemplate) {
    const auto& tesla = KindCast<const Tesla, TowerValueException>(towerTemplate, "A tesla copies a tesla template only");
    CopyAttackStats(tesla);
    // CopyAttackStats knows nothing of these two fields; left out, a newly made copy would keep
    // both at 0.
    AttackCount = tesla.AttackCount;
    AttackTransitionMaxRange = tesla.AttackTransitionMaxRange;
}

void Tesla::Dissolve(float duration, engine::Ease dissolveEase) {
    AttackingTower::Dissolve(duration, dissolveEase);
    // The effects are told to stop right after the inherited dissolve returns; nothing here waits
    // for `duration` to pass.
    for (engine::ParticleEffect* effect : Object().GetComponentsInChildren<engine::ParticleEffect>(true)) {
        effect->Stop();
    }
}

std::unique_ptr<ITowerEntityManager> Tesla::CreateEntityManager() const { return std::make_unique<TeslaEntityManager>(); }

} // namespace bridgehold

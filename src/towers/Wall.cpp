/*
 * Gives the wall its maximum health from a wall record or a wall template, and adds the laser wall
 * to the dissolve. Arguments of another kind throw before anything is changed.
 */
#include "src/towers/Wall.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "src/towers/WallEntityManager.h"
#include "src/towers/KindCast.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/WallValue.h"

namespace bridgehold {

void Wall::SetValuesFromUpgradeValues(const ITowerValue& value) {
    MaxHp = KindCast<const WallValue, TowerValueException>(value, "A wall takes wall stats only").Hp;
}

void Wall::CopyTemplateStats(const Tower& towerTemplate) {
    Tower::CopyTemplateStats(KindCast<const Wall, TowerValueException>(towerTemplate, "A wall copies a wall template only"));
}

// The laser wall is optional: with an empty Ref only the base dissolve runs. Its shrink takes a
// fixed 1.0f, not `duration`.
void Wall::Dissolve(float duration, engine::Ease dissolveEase) {
    Tower::Dissolve(duration, dissolveEase);
    if (engine::SceneObject* laserWall = m_laserWall.Get()) {
        engine::TweenScale(*laserWall, glm::vec3(0.0f), 1.0f);
    }
}

std::unique_ptr<ITowerEntityManager> Wall::CreateEntityManager() const { return std::make_unique<WallEntityManager>(); }

} // namespace bridgehold

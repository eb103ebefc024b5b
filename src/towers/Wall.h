#pragma once
#include "engine/core/Ref.h"
#include "src/towers/Tower.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

// Only absorbs damage: enemies stop at it and hit it.
class Wall final : public Tower {
public:
    void SetLaserWall(engine::Ref<engine::SceneObject> laserWall) { m_laserWall = std::move(laserWall); }

    int GetAttackDamage() const override { return 0; }
    float GetAttackSpeed() const override { return 0; }
    float GetMaxRange() const override { return 0; }
    void SetValuesFromUpgradeValues(const ITowerValue& value) override;
    void CopyTemplateStats(const Tower& towerTemplate) override;
    // The laser wall shrinks away as the wall dissolves.
    void Dissolve(float duration, engine::Ease dissolveEase) override;

protected:
    std::unique_ptr<ITowerEntityManager> CreateEntityManager() const override;

private:
    engine::Ref<engine::SceneObject> m_laserWall;
};

} // namespace bridgehold

#pragma once
#include "src/towers/AttackingTower.h"

namespace bridgehold {

// A chain strike that jumps between enemies.
class Tesla final : public AttackingTower {
public:
    int AttackCount = 0;
    float AttackTransitionMaxRange = 0;

    void SetValuesFromUpgradeValues(const ITowerValue& value) override;
    void CopyTemplateStats(const Tower& towerTemplate) override;
    // Its sparks stop with the rest of it.
    void Dissolve(float duration, engine::Ease dissolveEase) override;

protected:
    std::unique_ptr<ITowerEntityManager> CreateEntityManager() const override;
};

} // namespace bridgehold

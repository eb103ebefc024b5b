/*
 * Declares the mortar tower, which extends the common attack stats by a radius and overrides how
 * stats are taken in and which entity manager is made.
 */
#pragma once
#include "src/towers/AttackingTower.h"

namespace bridgehold {

// Ballistic shells with area damage.
class Mortar final : public AttackingTower {
public:
    float AttackRadius = 0;

    void SetValuesFromUpgradeValues(const ITowerValue& value) override;
    void CopyTemplateStats(const Tower& towerTemplate) override;

protected:
    std::unique_ptr<ITowerEntityManager> CreateEntityManager() const override;
};

} // namespace bridgehold

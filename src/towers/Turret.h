/*
 * Declares a tower that takes its attack stats from AttackingTower and overrides only the hooks
 * that depend on the turret kind.
 */
#pragma once
#include "src/towers/AttackingTower.h"

namespace bridgehold {

// Fast single-target fire.
class Turret final : public AttackingTower {
public:
    void SetValuesFromUpgradeValues(const ITowerValue& value) override;
    void CopyTemplateStats(const Tower& towerTemplate) override;

protected:
    std::unique_ptr<ITowerEntityManager> CreateEntityManager() const override;
};

} // namespace bridgehold

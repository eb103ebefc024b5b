#pragma once
#include "src/foundation/currency/Gold.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/repair/RepairIncreaser.h"
#include "src/foundation/content/TowerType.h"

#include <map>
#include <vector>

namespace bridgehold {

class Tower;

// Prices and makes repairs. A health point costs the "RepairCost" table's price for the tower's
// type and level, times the wave's surcharge; a repair goes as far as the gold allows.
class TowerRepairManager : public SceneSingleton<TowerRepairManager> {
public:
    // The least a repair that restores anything costs.
    static constexpr double MinimalValue = 1;
    static constexpr const char* TableName = "RepairCost";

    // Up to the health fraction `percent` (1 = full); 0 for a tower already there.
    Gold RepairCost(const Tower& tower, float percent) const;
    // Repairs fully when the gold is enough, otherwise as far as all the gold goes. Returns what
    // was paid: 0 for a tower at full health or an empty wallet, which pay nothing.
    Gold RepairTower(Tower& tower);
    float Multiplier() const { return m_increaser.Multiplier(); }

protected:
    void OnAwake() override;
    engine::Task OnStart() override;
    void OnFinalize() override;

private:
    Gold PointPrice(const Tower& tower) const;

    std::map<TowerType, std::vector<Gold>> m_repairCosts;
    RepairIncreaser m_increaser;
};

} // namespace bridgehold

#pragma once
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/towers/TowerBuyData.h"

#include <map>
#include <vector>

namespace bridgehold {

class Tower;

// Reads the tower stat tables into the tower templates and the shop's buy data. No state.
class TowerImportManager : public SceneSingleton<TowerImportManager> {
public:
    // Writes the base stats (effectiveness 0, no multipliers) into every template; null entries
    // are holes. TowerConfigurationException for a template whose type is not one of the four or
    // that is not a tower of its declared type.
    void ImportTowers(const std::vector<Tower*>& templates) const;
    // Tower id → buy data, for every template of the tower manager.
    std::map<int, TowerBuyData> ImportTowerBuyCosts() const;
};

} // namespace bridgehold

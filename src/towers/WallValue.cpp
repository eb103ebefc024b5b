/*
 * Reads a wall's base health and its increase from the content row named by the tower id, and
 * derives effective health from them.
 */
#include "src/towers/WallValue.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "src/towers/UpgradeValues.h"

#include <string>

namespace bridgehold {

void WallValue::ImportFromContent(int ID) {
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = std::to_string(ID);
    Hp = content.GetDataInt(TableName(), row, "Hp");
    HpIncrease = content.GetDataInt(TableName(), row, "HpIncrease");
}

// Hp 200, HpIncrease 30, effectiveness 1.5 and multiplier 1.5 give 245, then 367. The result's own
// HpIncrease stays 0.
std::unique_ptr<ITowerValue> WallValue::GetValuesOfEffectiveness(float effectiveness) const {
    auto effective = std::make_unique<WallValue>();
    effective->Hp = UpgradeValues::EffectiveValue(GlobalUpgrades::Instance().Wall.HealthMultiplier, Hp, HpIncrease,
                                                  effectiveness);
    return effective;
}

} // namespace bridgehold

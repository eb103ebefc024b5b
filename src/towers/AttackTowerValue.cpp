/*
 * Reads the stats shared by the attacking kinds from a content table and derives the effective
 * ones from them. TableName() is virtual, so one import serves each kind with its own table.
 */
#include "src/towers/AttackTowerValue.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/UpgradeValues.h"

#include <string>

namespace bridgehold {

void AttackTowerValue::ImportAttackStats(int ID) {
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = std::to_string(ID);
    Hp = content.GetDataInt(TableName(), row, "Hp");
    HpIncrease = content.GetDataInt(TableName(), row, "HpIncrease");
    AttackDamage = content.GetDataInt(TableName(), row, "AttackDamage");
    AttackDamageIncrease = content.GetDataInt(TableName(), row, "AttackDamageIncrease");
    RangeMin = content.GetDataFloat(TableName(), row, "RangeMin");
    RangeMax = content.GetDataFloat(TableName(), row, "RangeMax");
    AttackSpeed = content.GetDataFloat(TableName(), row, "AttackSpeed");
}

// Effectiveness reaches only health and damage. Range and attack speed take just their multiplier,
// so a RangeMax of 10 at a multiplier of 1.5 is 15 on any cell. The increase fields of `effective`
// are not written and stay 0 in a new record.
void AttackTowerValue::ApplyEffectiveness(AttackTowerValue& effective, float effectiveness,
                                          const Multipliers& multipliers) const {
    effective.Hp = UpgradeValues::EffectiveValue(multipliers.health, Hp, HpIncrease, effectiveness);
    effective.AttackDamage =
        UpgradeValues::EffectiveValue(multipliers.damage, AttackDamage, AttackDamageIncrease, effectiveness);
    effective.RangeMin = RangeMin;
    effective.RangeMax = RangeMax * multipliers.range;
    effective.AttackSpeed = AttackSpeed * multipliers.attackSpeed;
}

} // namespace bridgehold

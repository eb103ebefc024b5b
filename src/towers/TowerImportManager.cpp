/*
 * Copies stat table rows into the tower templates and collects the shop's buy data for them. Each
 * template is dispatched on its declared type; the shared step fixes its type and ID, a checked
 * cast confirms its class, and the kind's own columns follow. Later reads use the type and ID
 * written by that shared step, so it has to come first. Buy data is looked up through the tower
 * manager's templates, using whatever type and ID they hold at that time.
 */
#include "src/towers/TowerImportManager.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/KindCast.h"
#include "src/towers/Mortar.h"
#include "src/towers/Tesla.h"
#include "src/towers/TowerExceptions.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/towers/Turret.h"
#include "src/towers/Wall.h"

#include <string>

namespace bridgehold {
namespace {

// The common part, done before the kind is checked: type and id from the table.
void ImportCommon(Tower& tower, TowerType type) {
    const std::string_view table = TowerTypeHelper::TableName(type);
    tower.Type = type;
    // The template's present ID selects the row, and that row's "ID" column then replaces it. If a
    // template with ID 4 finds 4 there, nothing changes; any other value becomes the row for the
    // reads that follow.
    tower.ID = ContentImportManager::Instance().GetDataInt(table, std::to_string(tower.ID), "ID");
}

int ReadHp(const Tower& tower) {
    // Relies on ImportCommon having settled both the type, which picks the table, and the ID,
    // which picks the row.
    return ContentImportManager::Instance().GetDataInt(TowerTypeHelper::TableName(tower.Type), std::to_string(tower.ID), "Hp");
}

void ImportAttack(AttackingTower& tower) {
    // Takes the base class of the attacking kinds, so turret, mortar and tesla share these columns
    // and add their own afterwards.
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string_view table = TowerTypeHelper::TableName(tower.Type);
    const std::string row = std::to_string(tower.ID);
    tower.MaxHp = ReadHp(tower);
    tower.AttackDamage = content.GetDataInt(table, row, "AttackDamage");
    tower.RangeMin = content.GetDataFloat(table, row, "RangeMin");
    tower.RangeMax = content.GetDataFloat(table, row, "RangeMax");
    tower.AttackSpeed = content.GetDataFloat(table, row, "AttackSpeed");
}

void ImportWall(Tower& tower) {
    ImportCommon(tower, TowerType::Wall);
    KindCast<Wall, TowerConfigurationException>(tower, "Tower is not wall exception").MaxHp = ReadHp(tower);
}

void ImportTurret(Tower& tower) {
    ImportCommon(tower, TowerType::Turret);
    // The cast throws for a template that declares itself a turret but is another class, so no
    // turret columns are written into it.
    ImportAttack(KindCast<Turret, TowerConfigurationException>(tower, "Tower is not turret exception"));
}

void ImportMortar(Tower& tower) {
    ImportCommon(tower, TowerType::Mortar);
    // The cast reference is kept because AttackRadius exists on the mortar and not on the shared
    // attacking base.
    auto& mortar = KindCast<Mortar, TowerConfigurationException>(tower, "Tower is not mortar exception");
    ImportAttack(mortar);
    mortar.AttackRadius = ContentImportManager::Instance().GetDataFloat("Mortars", std::to_string(mortar.ID), "AttackRadius");
}

void ImportTesla(Tower& tower) {
    ImportCommon(tower, TowerType::Tesla);
    auto& tesla = KindCast<Tesla, TowerConfigurationException>(tower, "Tower is not tesla exception, brum brum");
    ImportAttack(tesla);
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string row = std::to_string(tesla.ID);
    tesla.AttackCount = content.GetDataInt("Teslas", row, "AttackCount");
    tesla.AttackTransitionMaxRange = content.GetDataFloat("Teslas", row, "AttackTransitionMaxRange");
}

} // namespace

void TowerImportManager::ImportTowers(const std::vector<Tower*>& templates) const {
    for (Tower* tower : templates) {
        // Holes keep their place in the list so that indices still match; there is nothing to
        // import for them.
        if (tower == nullptr) {
            continue;
        }
        switch (tower->Type) {
        case TowerType::Wall:
            ImportWall(*tower);
            break;
        case TowerType::Turret:
            ImportTurret(*tower);
            break;
        case TowerType::Mortar:
            ImportMortar(*tower);
            break;
        case TowerType::Tesla:
            ImportTesla(*tower);
            break;
        default:
            // Throwing ends the loop: templates earlier in the list have been imported by then,
            // later ones have not.
            throw TowerConfigurationException("Can't define tower purpose");
        }
    }
}

std::map<int, TowerBuyData> TowerImportManager::ImportTowerBuyCosts() const {
    std::map<int, TowerBuyData> towers;
    const TowerManager* towerManager = TowerManager::Instance();
    // The templates belong to the manager, so without it there are no IDs to look up, and an empty
    // result would look like an empty shop.
    if (towerManager == nullptr) {
        throw TowerConfigurationException("Tower buy costs are read from the TowerManager's templates");
    }
    const ContentImportManager& content = ContentImportManager::Instance();
    for (int i = 0; i < towerManager->GetTemplatesCount(); ++i) {
        const Tower* tower = towerManager->GetTemplate(i);
        if (tower == nullptr) {
            continue;
        }
        const std::string_view table = TowerTypeHelper::TableName(tower->Type);
        const std::string row = std::to_string(tower->ID);
        // The map is keyed by the template's ID, not by its index i. If two templates share an ID,
        // the later one replaces the earlier entry.
        towers[tower->ID] = TowerBuyData{content.GetDataGold(table, row, "Cost"),
                                         content.GetDataFloat(table, row, "CostIncrease"),
                                         content.GetDataInt(table, row, "UnlockAfter")};
    }
    return towers;
}

} // namespace bridgehold

/*
 * Translates a tower type and level into a catalogue id: the type's position in AllTypes is its
 * page, and the level is its place on that page.
 */
#include "src/tutorial/TutorialTowers.h"

#include "src/foundation/content/ContentSettings.h"
#include "src/towers/TowerManager.h"
#include "src/towers/TowerTypeHelper.h"

#include <algorithm>

namespace bridgehold {

int TutorialTowers::ShopPage(TowerType type) {
    constexpr auto types = TowerTypeHelper::AllTypes();
    // A type missing from the list gives the list's size, which IdIn rejects.
    return static_cast<int>(std::find(types.begin(), types.end(), type) - types.begin());
}

std::optional<int> TutorialTowers::Id(TowerType type, int level) {
    const TowerManager* towers = TowerManager::Instance();
    return towers != nullptr ? IdIn(type, level, ContentSettings::Instance().ItemLevels, towers->GetTemplatesCount())
                             : std::nullopt;
}

std::optional<int> TutorialTowers::IdIn(TowerType type, int level, int itemLevels, int towers) {
    const int page = ShopPage(type);
    if (level < 1 || level > itemLevels || page >= static_cast<int>(TowerTypeHelper::AllTypes().size())) {
        return std::nullopt;
    }
    // A Tesla (page 3) of level 2, with 5 levels to a page, gives 3 * 5 + 2 - 1 = 16, valid when
    // the catalogue has at least 17 towers.
    const int id = page * itemLevels + level - 1;
    return id < towers ? std::optional<int>(id) : std::nullopt;
}

std::string TutorialTowers::Describe(TowerType type, int level) {
    return TowerTypeHelper::Name(type) + " of level " + std::to_string(level);
}

} // namespace bridgehold

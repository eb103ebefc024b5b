#pragma once
#include "src/foundation/content/TowerType.h"

#include <optional>
#include <string>

namespace bridgehold {

// Towers as the tutorial's script names them: a type and a level counted from 1. The catalogue
// orders towers by shop page (walls, turrets, mortars, teslas), ItemLevels to a page; a type's
// value is not its page (Tesla is 4, on page 3).
class TutorialTowers {
public:
    TutorialTowers() = delete;

    static int ShopPage(TowerType type);
    // The tower's id, when the game's catalogue has it.
    static std::optional<int> Id(TowerType type, int level);
    // The same in a catalogue of `towers` ids, `itemLevels` to a page.
    static std::optional<int> IdIn(TowerType type, int level, int itemLevels, int towers);
    static std::string Describe(TowerType type, int level);
};

} // namespace bridgehold

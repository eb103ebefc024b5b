#pragma once
#include <nlohmann/json.hpp>

#include <vector>

namespace bridgehold::testing {

// A saved game at wave 30 with teslas, turrets, walls and mortars of several levels on every
// cell of well upgraded ground: a fight that lasts, in which every kind of tower fires (the
// teslas in the front row, the first the crowd reaches, as theirs is the shortest reach).
inline nlohmann::ordered_json MidGameSave() {
    const std::vector<int> towers = {35, 36, 37, 35, 15, 16, 17, 15, 5, 6, 7, 6, 25, 26, 27, 25, 16, 36, 26, 17};
    return {{"Version", "1.0.0"},
            {"Gold", 100000},
            {"Premium", 10},
            {"WaveNumber", 30},
            {"GridLevels", std::vector<int>(towers.size(), 20)},
            {"TowersOnGrid", towers},
            {"TowersHealth", std::vector<float>(towers.size(), 1.0f)},
            {"TutorialStep", 3},
            {"isTutorialCompleted", true}};
}

} // namespace bridgehold::testing

#include "src/tutorial/TutorialTowers.h"

#include <gtest/gtest.h>

namespace bridgehold {
namespace {

// The catalogue is ordered by shop page, and a type's value is not its page: Tesla's value is 4
// but its towers are the fourth page's.
TEST(TutorialTowersTest, NameATowerByItsTypesPageAndLevelOrNotAtAll) {
    constexpr int kLevels = 10;
    constexpr int kTowers = 40;
    const struct {
        TowerType type;
        int level;
        std::optional<int> id;
    } cases[] = {
        {TowerType::Wall, 1, 0},          {TowerType::Turret, 2, 11},       {TowerType::Mortar, 1, 20},
        {TowerType::Tesla, 1, 30},        {TowerType::Tesla, 10, 39},       {TowerType::Tesla, 11, std::nullopt},
        {TowerType::Turret, 0, std::nullopt}, {static_cast<TowerType>(3), 1, std::nullopt},
    };
    for (const auto& tower : cases) {
        EXPECT_EQ(TutorialTowers::IdIn(tower.type, tower.level, kLevels, kTowers), tower.id)
            << TutorialTowers::Describe(tower.type, tower.level);
    }
    EXPECT_EQ(TutorialTowers::IdIn(TowerType::Tesla, 1, kLevels, 30), std::nullopt) << "a catalogue without teslas";
}

} // namespace
} // namespace bridgehold

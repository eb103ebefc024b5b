// Every kind of tower at the levels a player meets, side by side on the grid: the pictures a
// player compares them by, in the main view and in the repair view's close look, are kept in the
// build's screenshots folder. The checks look for the
// marks of rank, which only some levels wear.
#include "tests/apps/window/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace bridgehold {
namespace {

using Json = nlohmann::json;

// Rows of walls, turrets, mortars and teslas (front to back), each at levels 1, 4, 7 and 10 from
// left to right of the cells, and a back row of mixed kinds and levels.
constexpr int kLevelsInRow[] = {0, 3, 6, 9};
Json GridOfEveryKind() {
    std::vector<int> towers;
    for (const int kind : {0, 10, 20, 30}) {
        for (const int level : kLevelsInRow) {
            towers.push_back(kind + level);
        }
    }
    for (const int id : {1, 14, 27, 38}) {
        towers.push_back(id);
    }
    return {{"Version", "1.0.0"}, {"Gold", 100000}, {"Premium", 10}, {"WaveNumber", 12},
            {"GridLevels", std::vector<int>(20, 20)}, {"TowersOnGrid", towers}, {"TowersHealth", std::vector<int>(20, 1)},
            {"TutorialStep", 3}, {"isTutorialCompleted", true}};
}

class TowerLookScreenshotTest : public testing::WindowTest {};

TEST_F(TowerLookScreenshotTest, EveryKindShowsItsRankAndTheLastLevelItsCrown) {
    std::filesystem::create_directories(testing::TestFolder() / "data");
    std::ofstream(testing::TestFolder() / "data" / "data.json") << GridOfEveryKind().dump();
    std::filesystem::create_directories(BRIDGEHOLD_SCREENSHOTS);
    const std::filesystem::path screenshots = BRIDGEHOLD_SCREENSHOTS;
    const std::filesystem::path seen = screenshots / "towers-in-the-main-view.png";
    const std::filesystem::path shot = screenshots / "towers-by-kind-and-level.png";
    // Ten seconds of play in the main view, then the repair view's close look at the grid; only
    // the frames of the two pictures are drawn.
    const std::vector<Json> replies =
        RunScript("--draw-command-ends", "towers",
                  "frames 600\nscreenshot " + seen.string() + "\nmode repair\nframes 30\nstate\nscreenshot " + shot.string() + "\n");
    ASSERT_EQ(replies.size(), 6u);
    ASSERT_EQ(replies[4]["state"]["camera"]["viewpoint"], "repair");
    const Json cells = replies[4]["state"]["cells"];
    const testing::Picture picture = testing::ReadPng(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(testing::ReadPng(seen).width, 540);

    // Gold is the third rank's metal, the glowing cyan the last level's crown; the cells, planks
    // and kinds' colours are neither.
    const auto gold = [&](int x, int y) {
        const glm::ivec3 p = picture.At(x, y);
        return p.r > 190 && p.g > 140 && p.b < 90 && p.r - p.g < 70;
    };
    const auto crystal = [&](int x, int y) {
        const glm::ivec3 p = picture.At(x, y);
        return p.b > 230 && p.g > 220 && p.r > 110 && p.r < 190;
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int level = kLevelsInRow[column];
            const Json& cell = cells[row * 4 + column];
            ASSERT_EQ(cell["tower"]["id"], row * 10 + level);
            SCOPED_TRACE("kind " + std::to_string(row) + " level " + std::to_string(level));
            // A cell is some 70 pixels across in the close look; the crown floats over the tower.
            const Json top{cell["screen"][0], cell["screen"][1].get<float>() + 40};
            const int golden = testing::CountAround(picture, cell["screen"], 20, gold);
            const int crowned = testing::CountAround(picture, top, 20, crystal);
            EXPECT_EQ(golden > 8, level == 6) << golden << " gold pixels";
            EXPECT_EQ(crowned > 20, level == 9) << crowned << " crown pixels";
        }
    }
}

} // namespace
} // namespace bridgehold

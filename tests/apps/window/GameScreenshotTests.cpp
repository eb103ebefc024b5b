// The game itself in the window, from a save with a full grid: what a player sees ten seconds
// after start. The checks look for kinds of colour in regions of the screen, never at exact
// pixels, so a change of art or placement within reason keeps them true.
#include "tests/apps/window/WindowFixture.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace bridgehold {
namespace {

using testing::Picture;

// Where the screenshot shows, after 600 frames, the far end of the bridge with the first enemies
// off the spawn line, and where it shows the grid.
constexpr int kEnemyAreaTop = 140;
constexpr int kEnemyAreaBottom = 330;
constexpr int kGridTop = 540;
constexpr int kGridBottom = 860;

// Twenty towers of every type on a fully upgraded grid, between waves.
nlohmann::ordered_json SaveWithTowers() {
    return {{"Version", "1.0.0"},
            {"Gold", 100000},
            {"Premium", 10},
            {"WaveNumber", 12},
            {"GridLevels", std::vector<int>(20, 20)},
            {"TowersOnGrid", {5, 6, 7, 6, 15, 16, 17, 15, 35, 36, 37, 35, 25, 26, 27, 25, 16, 36, 26, 17}},
            {"TowersHealth", std::vector<int>(20, 1)},
            {"TutorialStep", 3},
            {"isTutorialCompleted", true}};
}

class GameScreenshotTest : public testing::WindowTest {
protected:
    struct Run {
        Picture shot;
        std::string errors;
    };

    // The game from `save` after 600 frames, in the window.
    static Run Play(const std::string& name, const nlohmann::ordered_json& save) {
        const auto folder = testing::TestFolder() / name;
        std::filesystem::create_directories(folder / "data");
        std::ofstream(folder / "data" / "data.json") << save.dump();
        const auto shot = folder / "shot.png";
        const auto errors = folder / "errors.txt";
        // Only the last frame is drawn: the game is the same, and software drawing of every frame
        // would take most of the test's time.
        std::ofstream(folder / "script.txt") << "frames 600\nscreenshot " << shot.string() << "\n";
        EXPECT_EQ(RunBridgehold("--data-dir '" + (folder / "data").string() + "' --seed 3 --draw-command-ends --script '" +
                                    (folder / "script.txt").string() + "'",
                                errors),
                  0)
            << name;
        std::ifstream log(errors);
        std::stringstream text;
        text << log.rdbuf();
        return {testing::ReadPng(shot), text.str()};
    }
};

TEST_F(GameScreenshotTest, ShowsTheSavedTowersOnTheGridAndEnemiesWalkingTheBridge) {
    nlohmann::ordered_json save = SaveWithTowers();
    save["UnlockedEnemies"] = {0, 1, 2, 3, 4, 6, 7};
    const Run withEnemies = Play("with-enemies", save);
    // No kind unlocked: the trickle between waves has nothing to send, so the bridge stays empty.
    const Run withoutEnemies = Play("without-enemies", SaveWithTowers());
    const Picture& shot = withEnemies.shot;
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    ASSERT_EQ(withoutEnemies.shot.pixels.size(), shot.pixels.size());

    EXPECT_EQ(withEnemies.errors.find("[error]"), std::string::npos) << withEnemies.errors;
    EXPECT_GE(shot.DistinctColours(0, testing::kTopBarRows), testing::kNotBlank) << "top bar";
    EXPECT_GE(shot.DistinctColours(kGridTop, kGridBottom), 40 * testing::kNotBlank) << "grid";

    // Teslas are blue and mortars green; neither colour is anywhere on the planks around them.
    const int blue = shot.Count(kGridTop, kGridBottom, [](glm::ivec3 p) { return p.b > p.r + 80 && p.b > p.g + 40; });
    const int green = shot.Count(kGridTop, kGridBottom, [](glm::ivec3 p) { return p.g > p.r + 50 && p.g > p.b + 50; });
    EXPECT_GT(blue, 2000) << "the saved teslas stand on the grid";
    EXPECT_GT(green, 2000) << "the saved mortars stand on the grid";

    // The enemies are the difference between the two pictures where they walk, and they are big
    // enough to be seen even at the far end: many hundreds of pixels, not specks.
    int changed = 0;
    for (int y = kEnemyAreaTop; y < kEnemyAreaBottom; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const glm::ivec3 d = glm::abs(shot.At(x, y) - withoutEnemies.shot.At(x, y));
            changed += d.r + d.g + d.b > 90 ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 600) << "enemies walk the far end of the bridge";
}

} // namespace
} // namespace bridgehold

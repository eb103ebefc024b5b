// The game's biggest wave against a grid of walls, which kill nobody: the whole wave crowds the
// bridge, presses round the grid and walks its flanks. Wherever an enemy walks, the main
// viewpoint shows all of its sprite; the crowd at its thickest is kept as a screenshot.
#include "tests/apps/window/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace bridgehold {
namespace {

using Json = nlohmann::json;

constexpr int kLastWave = 60;
constexpr int kSamples = 30;

Json WallsAgainstTheLastWave() {
    return {{"Version", "1.0.0"}, {"Gold", 100000}, {"Premium", 10}, {"WaveNumber", kLastWave},
            {"GridLevels", std::vector<int>(20, 20)}, {"TowersOnGrid", std::vector<int>(20, 9)},
            {"TowersHealth", std::vector<int>(20, 1)}, {"TutorialStep", 3}, {"isTutorialCompleted", true},
            {"UnlockedEnemies", {11, 12, 13, 14}}};
}

class EnemyFramingTest : public testing::WindowTest {};

TEST_F(EnemyFramingTest, NoEnemyOfTheBiggestWaveIsCutByTheScreensSides) {
    std::filesystem::create_directories(testing::TestFolder() / "data");
    const auto save = testing::TestFolder() / "data" / "data.json";
    std::ofstream(save) << WallsAgainstTheLastWave().dump();
    // Both runs wait the same ten seconds for the game, so they play the same wave.
    std::string script = "frames 600\npress NextWaveButton\n";
    for (int sample = 0; sample < kSamples; ++sample) {
        script += "seconds 2\nenemies\n";
    }
    // Headless the run is the same game, frame for frame, and draws nothing.
    const std::vector<Json> replies = RunScript("--headless --seed 5", "wave", script);
    ASSERT_EQ(replies.size(), 2u + 2 * kSamples);

    std::size_t most = 0;
    int thickest = 0;
    int seen = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        const Json& enemies = replies[3 + 2 * sample]["enemies"];
        if (enemies.size() > most) {
            most = enemies.size();
            thickest = sample;
        }
        for (const Json& enemy : enemies) {
            if (enemy["screen"].is_null()) {
                continue;
            }
            ++seen;
            const float left = enemy["screen"][0];
            const float right = enemy["screen"][2];
            EXPECT_GE(left, 0) << "at " << 2 * (sample + 1) << " s: " << enemy.dump();
            EXPECT_LE(right, 1080) << "at " << 2 * (sample + 1) << " s: " << enemy.dump();
        }
    }
    // Its 193 enemies, but for the bombers that blow themselves up on the walls; how many have
    // blown up by the thickest moment rests on the game's random draws, which the drone's chance
    // shares, so the bound leaves room for a few of them.
    EXPECT_GE(most, 160u) << "the whole wave is on the bridge at once";
    EXPECT_GT(seen, 2000);

    // The same game in the window, drawn once, at its thickest.
    std::ofstream(save) << WallsAgainstTheLastWave().dump();
    std::filesystem::create_directories(BRIDGEHOLD_SCREENSHOTS);
    const auto shot = std::filesystem::path(BRIDGEHOLD_SCREENSHOTS) / "biggest-wave.png";
    const std::vector<Json> drawn = RunScript(
        "--draw-command-ends --seed 5", "drawn",
        "frames 600\npress NextWaveButton\nseconds " + std::to_string(2 * (thickest + 1)) + "\nscreenshot " + shot.string() + "\n");
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(testing::ReadPng(shot).width, 540);
}

} // namespace
} // namespace bridgehold

// The loading screen in the window, as a player waits on it: the opening emblem, the title screen
// with the progress, and the first frame of the game after it. The pictures are kept in the build
// folder's "screenshots" so that the loading screen's look can be opened after a run.
#include "tests/apps/window/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

namespace bridgehold {
namespace {

using Json = nlohmann::json;
using testing::Picture;

// Rows of the 540 x 960 picture: the emblem of the opening and of the title screen (centred at
// 0.64 of the height from the bottom, 560 logical pixels high), the name, and the progress
// read-out in the wheel (0.22 from the bottom).
constexpr int kEmblemTop = 210;
constexpr int kEmblemBottom = 480;
constexpr int kTitleTop = 495;
constexpr int kTitleBottom = 585;
constexpr int kProgressLeft = 220;
constexpr int kProgressRight = 320;
constexpr int kProgressTop = 729;
constexpr int kProgressBottom = 769;

bool IsOpen(const Json& state, const std::string& scene) {
    const Json& scenes = state["state"]["scenes"];
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// Wood, gold and stone of the emblem and the gold of the name stand out from the blue backdrop
// by being warmer than it.
bool IsWarm(glm::ivec3 pixel) { return pixel.r > pixel.b + 40; }

class LoadingScreenTest : public testing::WindowTest {};

TEST_F(LoadingScreenTest, ShowsTheEmblemThenTheTitleWithProgressAndLeavesNothingOnTheGame) {
    const std::filesystem::path shots = BRIDGEHOLD_SCREENSHOTS;
    std::filesystem::create_directories(shots);
    std::filesystem::create_directories(testing::TestFolder() / "data");
    const std::filesystem::path opening = shots / "loading-opening.png";
    const std::filesystem::path title = shots / "loading-title.png";
    const std::filesystem::path game = shots / "loading-first-game-frame.png";
    // The emblem is fully faded in 3.6 seconds after the start and gone 0.7 seconds later; the
    // loading scene stays at least half a second after the game has loaded.
    const std::vector<Json> replies =
        RunScript("--draw-command-ends", "loading",
                  "seconds 3.6\nscreenshot " + opening.string() + "\nuntil-loaded\nseconds 0.35\nstate\nscreenshot " +
                      title.string() + "\nseconds 1\nstate\nscreenshot " + game.string() + "\n");
    ASSERT_EQ(replies.size(), 9u);
    const Picture openingShot = testing::ReadPng(opening);
    const Picture titleShot = testing::ReadPng(title);
    const Picture gameShot = testing::ReadPng(game);
    ASSERT_EQ(openingShot.width, 540);
    ASSERT_EQ(titleShot.pixels.size(), openingShot.pixels.size());
    ASSERT_EQ(gameShot.pixels.size(), openingShot.pixels.size());

    // The opening: the emblem on white, not a blank white or grey screen.
    const int emblemOnWhite = openingShot.Count(kEmblemTop, kEmblemBottom, [](glm::ivec3 p) {
        return p.r < 200 || p.g < 200 || p.b < 200;
    });
    EXPECT_GT(emblemOnWhite, 20000) << "the opening's emblem";
    EXPECT_GE(openingShot.DistinctColours(kEmblemTop, kEmblemBottom), 4 * testing::kNotBlank);

    // The game has loaded but the loading scene still covers it: emblem, name and progress.
    ASSERT_TRUE(replies[4]["state"]["gameLoaded"].get<bool>());
    ASSERT_TRUE(IsOpen(replies[4], "Loading"));
    EXPECT_GT(titleShot.Count(kEmblemTop, kEmblemBottom, IsWarm), 5000) << "the title screen's emblem";
    EXPECT_GT(titleShot.Count(kTitleTop, kTitleBottom, IsWarm), 1500) << "the game's name";

    // Once the loading scene has gone, nothing of the read-out is left where it was drawn.
    ASSERT_FALSE(IsOpen(replies[7], "Loading"));
    int readOut = 0;
    int leftOver = 0;
    for (int y = kProgressTop; y < kProgressBottom; ++y) {
        for (int x = kProgressLeft; x < kProgressRight; ++x) {
            const glm::ivec3 pixel = titleShot.At(x, y);
            if (std::min({pixel.r, pixel.g, pixel.b}) > 200) {
                ++readOut;
                leftOver += gameShot.At(x, y) == pixel ? 1 : 0;
            }
        }
    }
    EXPECT_GT(readOut, 200) << "the title screen shows its progress";
    EXPECT_LT(leftOver, readOut / 20) << "the progress read-out stays on the game";
}

} // namespace
} // namespace bridgehold

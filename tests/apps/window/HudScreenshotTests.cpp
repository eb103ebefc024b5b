// The HUD in the window as a player sees it: mid-wave with the boss strip and the progress bar,
// and the prize panel over the blurred game after the wave is won. The checks look for kinds of
// colour in the HUD's regions, never at exact pixels.
#include "tests/apps/window/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace bridgehold {
namespace {

using testing::Picture;

// Rows of the 540 x 960 picture: the boss strip and the progress bar in the top bar, the
// damage label in the bottom bar, the prize panel in the middle and the bridge below it.
constexpr int kStripTop = 62;
constexpr int kStripBottom = 98;
constexpr int kProgressTop = 114;
constexpr int kProgressBottom = 138;
constexpr int kBottomBarTop = 860;
constexpr int kPanelTop = 310;
constexpr int kPanelBottom = 650;
constexpr int kBridgeTop = 700;
constexpr int kBridgeBottom = 850;

class HudScreenshotTest : public testing::WindowTest {};

TEST_F(HudScreenshotTest, MidWaveShowsTheStripAndTheBarAndAWonWaveItsPrizeOverTheBlurredGame) {
    const auto folder = testing::TestFolder() / "hud";
    const auto mid = folder / "mid.png";
    const auto prize = folder / "prize.png";
    // Three strong turrets at the wave before the first boss.
    PlaySavedGame(folder, testing::SaveWithTurrets(3, 4),
                  "until-loaded\nframes 5\npress NextWaveButton\nseconds 12\nscreenshot " + mid.string() +
                      "\nseconds 46\nscreenshot " + prize.string() + "\n");

    const Picture during = testing::ReadPng(mid);
    ASSERT_EQ(during.width, 540);
    ASSERT_EQ(during.height, 960);
    EXPECT_GE(during.DistinctColours(0, testing::kTopBarRows), testing::kNotBlank) << "money panel";
    const auto passed = [](glm::ivec3 p) { return p.r > 200 && p.g > 130 && p.g < 210 && p.b < 90; };
    const auto coming = [](glm::ivec3 p) { return p.r > 120 && std::abs(p.r - p.b) < 40 && p.b > p.g - 10; };
    EXPECT_GT(during.Count(kStripTop, kStripBottom, passed), 400) << "the lit frames and segments of waves 0 to 3";
    EXPECT_GT(during.Count(kStripTop, kStripBottom, coming), 100) << "the frame of wave 4";
    EXPECT_GT(during.Count(kStripTop, kStripBottom, [](glm::ivec3 p) { return p.r > 150 && p.g < 70 && p.b < 70; }),
              150)
        << "the boss badge of wave 5";
    EXPECT_GT(during.Count(kProgressTop, kProgressBottom, [](glm::ivec3 p) { return p.r > 180 && p.g < 110; }), 2000)
        << "the wave's health still standing fills the bar";
    EXPECT_GE(during.DistinctColours(kBottomBarTop, during.height), testing::kNotBlank) << "the damage label";

    const Picture won = testing::ReadPng(prize);
    ASSERT_EQ(won.pixels.size(), during.pixels.size());
    const auto panel = [](glm::ivec3 p) { return p.b > p.r + 20 && p.b < 90 && p.r < 50; };
    EXPECT_GT(won.Count(kPanelTop, kPanelBottom, panel), 100000) << "the prize panel";
    EXPECT_GE(won.DistinctColours(kPanelTop, kPanelBottom), 4 * testing::kNotBlank) << "its texts and button";
    EXPECT_LT(won.Count(kProgressTop, kProgressBottom, [](glm::ivec3 p) { return p.r > 180 && p.g < 110; }), 200)
        << "the top bar has made room";
    EXPECT_LT(won.Sharpness(kBridgeTop, kBridgeBottom), during.Sharpness(kBridgeTop, kBridgeBottom) / 3)
        << "the game behind the panel is blurred";
}

} // namespace
} // namespace bridgehold

// The tutorial's first step in the window, as a new player meets it: the message, and the mask
// that a stray tap deepens around the shop button it points at. The picture is kept in the build
// folder's "screenshots".
#include "tests/apps/window/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace bridgehold {
namespace {

using Json = nlohmann::json;
using testing::Picture;

// The mask's night blue: dark, and blue well above red.
bool IsVeiled(glm::ivec3 pixel) { return pixel.r < 70 && pixel.b > pixel.r + 40; }
// The shop button's orange.
bool IsOrange(glm::ivec3 pixel) { return pixel.r > 200 && pixel.g > 90 && pixel.b < 90; }

class TutorialScreenshotTest : public testing::WindowTest {};

TEST_F(TutorialScreenshotTest, TheFirstStepVeilsAllButTheShopButtonAndKeepsItsMessageClearOfIt) {
    const std::filesystem::path shots = BRIDGEHOLD_SCREENSHOTS;
    std::filesystem::create_directories(shots);
    std::filesystem::create_directories(testing::TestFolder() / "data");
    const std::filesystem::path shot = shots / "tutorial-first-step.png";
    const std::vector<Json> replies = RunScript("--draw-command-ends --tutorial on", "tutorial",
                                                "seconds 4\nuntil-loaded\nseconds 2\npress BlendVeil\nframes 1\nstate\nscreenshot " +
                                                    shot.string() + "\n");
    // A plain run of frames before waiting for the load: waiting draws every frame it runs.
    ASSERT_EQ(replies.size(), 7u);
    const Json& tutorial = replies[5]["state"]["tutorial"];
    ASSERT_EQ(tutorial["step"], 0) << tutorial;
    ASSERT_TRUE(tutorial["popup"].is_string()) << tutorial;
    ASSERT_EQ(tutorial["target"]["name"], "ShopButton") << tutorial;
    const Json& target = tutorial["target"]["point"];

    const Picture picture = testing::ReadPng(shot);
    ASSERT_EQ(picture.width, 540);
    // The button shows in its own colours through the cut-out, neither veiled nor under the message.
    const int orange = testing::CountAround(picture, target, 20, [&](int x, int y) { return IsOrange(picture.At(x, y)); });
    EXPECT_GT(orange, 600) << "the shop button in the cut-out";
    // The bridge around the middle of the screen is veiled; the message sits in the lower half.
    const Json middle = Json::array({540, 1100});
    const int veiled = testing::CountAround(picture, middle, 60, [&](int x, int y) { return IsVeiled(picture.At(x, y)); });
    EXPECT_GT(veiled, 120 * 120 * 9 / 10) << "the bridge under the mask";
}

} // namespace
} // namespace bridgehold

// The battlefield between waves of a new game, where no enemy walks and no tower fires: it must
// still look alive, not frozen. The two pictures, a second apart, are kept in the build folder's
// "screenshots".
#include "tests/apps/window/WindowFixture.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using testing::Picture;

bool Water(glm::ivec3 p) { return p.b > p.r + 60 && p.b > p.g + 10; }
bool Moved(glm::ivec3 a, glm::ivec3 b) {
    const glm::ivec3 d = glm::abs(a - b);
    return d.r + d.g + d.b > 12;
}

class IdleScreenshotTest : public testing::WindowTest {};

TEST_F(IdleScreenshotTest, TheIdleBattlefieldMovesWithinASecond) {
    const std::filesystem::path shots = BRIDGEHOLD_SCREENSHOTS;
    std::filesystem::create_directories(shots);
    const std::filesystem::path first = shots / "idle-at-0s.png";
    const std::filesystem::path second = shots / "idle-at-1s.png";
    const std::vector<nlohmann::json> replies =
        RunScript("--draw-command-ends --seed 3", "idle",
                  "seconds 4\nuntil-loaded\nseconds 2\nscreenshot " + first.string() + "\nseconds 1\nscreenshot " +
                      second.string() + "\nstate\n");
    ASSERT_EQ(replies.size(), 7u);
    const nlohmann::json& state = replies[6]["state"];
    ASSERT_FALSE(state["wave"]["running"].get<bool>());
    ASSERT_EQ(state["enemies"], 0) << "nothing walks: what moves is the scenery";

    const Picture before = testing::ReadPng(first);
    const Picture after = testing::ReadPng(second);
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    // Below the top bar and above the bottom one, where the HUD stands still.
    int water = 0;
    int flowing = 0;
    int moved = 0;
    for (int y = testing::kTopBarRows; y < before.height * 7 / 8; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const bool changed = Moved(before.At(x, y), after.At(x, y));
            moved += changed ? 1 : 0;
            if (Water(before.At(x, y))) {
                ++water;
                flowing += changed ? 1 : 0;
            }
        }
    }
    ASSERT_GT(water, 2000) << "the river is in view";
    EXPECT_GT(flowing, water / 4) << "the river flows";
    EXPECT_GT(moved - flowing, 5000) << "more than the river moves: the clouds' shadows sail over the bridge";
}

} // namespace
} // namespace bridgehold

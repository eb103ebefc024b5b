#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

constexpr int kTurretLevel0 = 10;

bool Inside(const Json& point, const Json& button) {
    const float halfWidth = button["size"][0].get<float>() / 2;
    const float halfHeight = button["size"][1].get<float>() / 2;
    return std::abs(point[0].get<float>() - button["centre"][0].get<float>()) < halfWidth &&
           std::abs(point[1].get<float>() - button["centre"][1].get<float>()) < halfHeight;
}

TEST(TouchScenario, EveryCellIsOnScreenWhereNoButtonCoversIt) {
    const RunResult run = RunBridgehold("until-loaded\nframes 2\nstate\nbuttons\n", {"--strict"},
                                        SavedGrid("CellsOnScreen", {kTurretLevel0}));
    ASSERT_EQ(run.replies.size(), 4u);
    const Json& cells = run.replies[2]["state"]["cells"];
    const Json& buttons = run.replies[3]["buttons"];
    ASSERT_EQ(cells.size(), 20u);
    ASSERT_FALSE(buttons.empty());
    for (const Json& cell : cells) {
        const Json& screen = cell["screen"];
        ASSERT_TRUE(screen.is_array()) << cell.dump();
        EXPECT_GT(screen[0].get<float>(), 0);
        EXPECT_LT(screen[0].get<float>(), 1080);
        EXPECT_GT(screen[1].get<float>(), 0);
        EXPECT_LT(screen[1].get<float>(), 1920);
        for (const Json& button : buttons) {
            EXPECT_FALSE(Inside(screen, button)) << cell["index"] << " under " << button["name"];
        }
    }
}

} // namespace
} // namespace bridgehold::scenarios

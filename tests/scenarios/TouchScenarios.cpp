#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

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

TEST(TouchScenario, TheCameraGlidesToAViewpointAndTheCellsFollowOnScreen) {
    const RunResult run = RunBridgehold("camera grid\nuntil-loaded\nstate\ncamera grid\nframes 1\nstate\nframes 13\nstate\n"
                                        "camera sideways\n",
                                        {}, SavedGrid("CameraGlides", {kTurretLevel0}));
    ASSERT_EQ(run.replies.size(), 9u);
    EXPECT_EQ(run.replies[0]["error"], "camera: there is no battlefield before the gameplay scene");
    const Json& before = run.replies[2]["state"];
    EXPECT_EQ(before["mode"], "normal");
    EXPECT_EQ(before["camera"], Json({{"viewpoint", "main"}, {"gliding", false}}));
    EXPECT_EQ(run.replies[5]["state"]["camera"], Json({{"viewpoint", "grid"}, {"gliding", true}}));
    const Json& after = run.replies[7]["state"];
    EXPECT_EQ(after["camera"], Json({{"viewpoint", "grid"}, {"gliding", false}}));
    // From above the grid the front row is no longer squeezed against the back one.
    const auto rowGap = [](const Json& state) {
        return state["cells"][0]["screen"][1].get<float>() - state["cells"][4]["screen"][1].get<float>();
    };
    EXPECT_GT(rowGap(after), 1.5f * rowGap(before));
    EXPECT_EQ(run.replies[8]["error"], "camera: expected main, repair or grid, got 'sideways'");
}

TEST(TouchScenario, EachModeBringsItsViewpoint) {
    const RunResult run = RunBridgehold("until-loaded\nmode repair\nframes 20\nstate\nmode grid\nframes 20\nstate\n"
                                        "mode normal\nframes 20\nstate\nmode main\n",
                                        {}, SavedGrid("Modes", {kTurretLevel0}));
    ASSERT_EQ(run.replies.size(), 11u);
    const std::pair<const char*, const char*> expected[] = {{"repair", "repair"}, {"grid", "grid"}, {"normal", "main"}};
    for (int i = 0; i < 3; ++i) {
        const Json& state = run.replies[3 + 3 * i]["state"];
        EXPECT_EQ(state["mode"], expected[i].first);
        EXPECT_EQ(state["camera"], Json({{"viewpoint", expected[i].second}, {"gliding", false}}));
    }
    EXPECT_EQ(run.replies[10]["error"], "mode: expected normal, repair or grid, got 'main'");
}

} // namespace
} // namespace bridgehold::scenarios

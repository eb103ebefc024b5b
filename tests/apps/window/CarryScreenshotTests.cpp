// A tower in the player's hand, in the window: it is drawn under the finger, and the cell whose
// tower it could merge with glows. The checks look for kinds of colour around points the game
// itself reports, so art and placement may change within reason.
#include "tests/apps/window/WindowFixture.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace bridgehold {
namespace {

using Json = nlohmann::json;
using testing::Picture;

constexpr int kTurret = 10;
constexpr int kMortar = 20;
std::string At(const Json& point) {
    std::ostringstream text;
    text << point[0].get<float>() << ' ' << point[1].get<float>();
    return text.str();
}

class CarryScreenshotTest : public testing::WindowTest {};

TEST_F(CarryScreenshotTest, TheCarriedTowerIsUnderTheFingerAndTheMergeableCellGlows) {
    const auto folder = testing::TestFolder();
    std::filesystem::create_directories(folder / "data");
    std::vector<int> towers(20, -1);
    towers[0] = kTurret;
    towers[1] = kTurret;
    towers[2] = kMortar;
    std::ofstream(folder / "data" / "data.json")
        << Json{{"Version", "1.0.0"},           {"Gold", 500},     {"Premium", 10},
                {"WaveNumber", 0},              {"GridLevels", std::vector<int>(8, 1)},
                {"TowersOnGrid", towers},       {"TowersHealth", std::vector<int>(20, 1)},
                {"TutorialStep", 3},            {"isTutorialCompleted", true}}
               .dump();

    const std::vector<Json> points = RunScript("--headless", "points", "until-loaded\nseconds 1\nstate\n");
    ASSERT_EQ(points.size(), 3u);
    const Json& cells = points[2]["state"]["cells"];
    // Lifted from the first cell and held over the bridge in front of the grid.
    const Json pointer = {cells[0]["screen"][0].get<float>() - 150, cells[0]["screen"][1].get<float>() + 250};
    const std::vector<Json> replies =
        RunScript("--draw-command-ends", "carry",
            "until-loaded\nseconds 1\nscreenshot " + (folder / "before.png").string() + "\ndown " +
                At(cells[0]["screen"]) + "\nframes 1\nmove " + At(pointer) + "\nframes 20\nstate\nscreenshot " +
                (folder / "carrying.png").string() + "\n");
    ASSERT_EQ(replies.size(), 9u);
    const Json& carried = replies[7]["state"]["carried"];
    ASSERT_FALSE(carried.is_null());
    const Picture before = testing::ReadPng(folder / "before.png");
    const Picture carrying = testing::ReadPng(folder / "carrying.png");

    // Under the finger the picture changed by a tower's worth of pixels (the faint disc of its
    // reach changes them far less).
    const auto changed = [&](int x, int y) {
        const glm::ivec3 d = glm::abs(carrying.At(x, y) - before.At(x, y));
        return d.r + d.g + d.b > 90;
    };
    EXPECT_GT(testing::CountAround(carrying, carried["screen"], 20, changed), 120) << "the tower is drawn under the finger";
    // The warm glow of a cell's highlight, a colour the planks and slabs never have.
    const auto glowIn = [](const Picture& picture) {
        return [&picture](int x, int y) {
            const glm::ivec3 p = picture.At(x, y);
            return p.r > 200 && p.g > 160 && p.b < 130;
        };
    };
    // Cells are some 34 pixels apart in the picture.
    EXPECT_GT(testing::CountAround(carrying, cells[1]["screen"], 20, glowIn(carrying)),
              5 * testing::CountAround(before, cells[1]["screen"], 20, glowIn(before)) + 50)
        << "the cell of the equal turret glows";
    EXPECT_LT(testing::CountAround(carrying, cells[2]["screen"], 12, glowIn(carrying)), 20) << "the mortar's cell does not";
}

} // namespace
} // namespace bridgehold

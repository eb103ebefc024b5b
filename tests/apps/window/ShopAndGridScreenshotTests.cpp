// The shop over the blurred game and the grid mode with every cell's label, in the window as a
// player sees them. The checks look for kinds of colour where the game says things are, never at
// exact pixels.
#include "tests/apps/window/WindowFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bridgehold {
namespace {

using Json = nlohmann::json;
using testing::Picture;

// Rows of the 540 x 960 picture: the shop window, its first row of items, the bridge seen below
// the window, and the bridge in front of the grid on a plain screen.
constexpr int kWindowTop = 100;
constexpr int kWindowBottom = 860;
constexpr int kFirstItemsTop = 240;
constexpr int kFirstItemsBottom = 350;
constexpr int kBelowWindowTop = 880;
constexpr int kBelowWindowBottom = 950;
constexpr int kBridgeTop = 700;
constexpr int kBridgeBottom = 850;

bool Padlock(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.b < 90; }
bool WindowBlue(glm::ivec3 p) { return p.b > p.r + 15 && p.b < 110 && p.r < 70; }
bool White(glm::ivec3 p) { return p.r > 225 && p.g > 225 && p.b > 225; }
// The cells' prices are written in gold.
bool GoldText(glm::ivec3 p) { return p.r > 190 && p.g > 150 && p.b < 120 && p.r > p.b + 90; }
// An open cell's label, which offers its next upgrade, is green.
bool UpgradeGreen(glm::ivec3 p) { return p.g > p.r + 60 && p.g > p.b + 30; }

class ShopAndGridScreenshotTest : public testing::WindowTest {};

TEST_F(ShopAndGridScreenshotTest, TheShopShowsItsItemsOverTheBlurredGameAndTheGridModeLabelsEveryCell) {
    const auto folder = testing::TestFolder();
    const std::string game = (folder / "game.png").string();
    const std::string shop = (folder / "shop.png").string();
    const std::string grid = (folder / "grid.png").string();
    const std::vector<Json> replies = RunScript(
        "--draw-command-ends --seed 3", "shop-and-grid",
        "until-loaded\nseconds 1\nscreenshot " + game + "\npress ShopButton\nseconds 1\npress ShopTab/TURRETS\nseconds 1\n"
        "screenshot " + shop + "\nstate\npress ShopCloseButton\nseconds 1\npress GridUpgradeModeButton\nseconds 1\n"
        "screenshot " + grid + "\nstate\n");
    ASSERT_EQ(replies.size(), 15u);
    const Json& inShop = replies[8]["state"];
    ASSERT_EQ(inShop["ui"]["open"], Json::array({"BlurBackground", "Shop"}));
    const Json& inGrid = replies[14]["state"];
    ASSERT_EQ(inGrid["mode"], "grid");

    const Picture plain = testing::ReadPng(game);
    const Picture open = testing::ReadPng(shop);
    ASSERT_EQ(open.width, 540);
    ASSERT_EQ(open.height, 960);
    EXPECT_GT(open.Count(kWindowTop, kWindowBottom, WindowBlue), 150000) << "the window and its items' panels";
    int locked = 0;
    for (const Json& item : inShop["shop"]["items"]) {
        locked += item["type"] == "Turret" && item["state"] == "locked" ? 1 : 0;
    }
    ASSERT_EQ(locked, 9) << "the turrets' page shows one item for sale";
    EXPECT_GT(open.Count(kWindowTop, kWindowBottom, Padlock), locked * 500) << "a padlock on every locked item";
    EXPECT_GT(open.Count(kFirstItemsTop, kFirstItemsBottom, White), 2000) << "the price tag of the item for sale";
    EXPECT_LT(open.Sharpness(kBelowWindowTop, kBelowWindowBottom), plain.Sharpness(kBridgeTop, kBridgeBottom) / 3)
        << "the bridge behind the shop is blurred";

    const Picture labelled = testing::ReadPng(grid);
    ASSERT_EQ(labelled.pixels.size(), open.pixels.size());
    const auto goldIn = [&labelled](int x, int y) { return GoldText(labelled.At(x, y)); };
    const auto greenIn = [&labelled](int x, int y) { return UpgradeGreen(labelled.At(x, y)); };
    ASSERT_EQ(inGrid["cells"].size(), 20u);
    for (const Json& cell : inGrid["cells"]) {
        ASSERT_TRUE(cell["screen"].is_array()) << "every cell is on screen in the grid mode";
        EXPECT_GT(testing::CountAround(labelled, cell["screen"], 30, goldIn), 20)
            << "the price on the label of cell " << cell["index"];
        const bool unlocked = cell["level"].get<int>() >= 0;
        EXPECT_EQ(testing::CountAround(labelled, cell["screen"], 30, greenIn) > 500, unlocked)
            << "cell " << cell["index"] << (unlocked ? " offers an upgrade" : " is to be unlocked");
    }
    const auto goldInPlain = [&plain](int x, int y) { return GoldText(plain.At(x, y)); };
    EXPECT_LT(testing::CountAround(plain, inGrid["cells"][0]["screen"], 30, goldInPlain), 40)
        << "no label outside the mode";
}

} // namespace
} // namespace bridgehold

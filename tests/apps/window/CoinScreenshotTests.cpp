// Coins flying from the dead to the gold counter, as a player sees them: four strong turrets
// meet the first enemies of wave 2, and pictures taken through the first kills show gold coins
// over the battlefield, which none shows before the first kill. The checks look for the coins'
// gold between the top and the bottom bar, never at exact pixels.
#include "tests/apps/window/WindowFixture.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using testing::kBattlefieldBottom;
using testing::kBattlefieldTop;
using testing::Picture;

// The first kills come some 22 seconds into the wave; the pictures span the seconds after.
constexpr double kBeforeKills = 23.5;
constexpr int kPictures = 12;
constexpr int kFramesApart = 15;

// The gold of a coin's face and rim, brighter and less blue than the deck's wood or the turrets.
bool CoinGold(glm::ivec3 p) { return p.r > 225 && p.g >= 160 && p.g <= 230 && p.b < 90; }

class CoinScreenshotTest : public testing::WindowTest {};

TEST_F(CoinScreenshotTest, AKillSendsGoldCoinsFlyingOverTheBattlefield) {
    const auto folder = testing::TestFolder() / "coins";
    std::ostringstream script;
    // The loading screen covers the game until its scene has gone, a second after loading.
    script << "until-loaded\nseconds 1\npress NextWaveButton\nframes 30\nscreenshot " << (folder / "start.png").string()
           << "\nseconds " << kBeforeKills << "\n";
    for (int picture = 0; picture < kPictures; ++picture) {
        script << "frames " << kFramesApart << "\nscreenshot " << (folder / ("kill" + std::to_string(picture) + ".png")).string()
               << "\n";
    }
    PlaySavedGame(folder, testing::SaveWithTurrets(4, 2), script.str());

    const Picture start = testing::ReadPng(folder / "start.png");
    ASSERT_EQ(start.height, 960);
    EXPECT_LT(start.Count(kBattlefieldTop, kBattlefieldBottom, CoinGold), 200) << "no coins before a kill";
    int most = 0;
    for (int picture = 0; picture < kPictures; ++picture) {
        const Picture kill = testing::ReadPng(folder / ("kill" + std::to_string(picture) + ".png"));
        ASSERT_EQ(kill.height, 960);
        most = std::max(most, kill.Count(kBattlefieldTop, kBattlefieldBottom, CoinGold));
    }
    // Seen from the main viewpoint high over the grid, a heap of coins is some hundreds of pixels.
    EXPECT_GT(most, 400) << "coins and the blasts they rise from";
}

} // namespace
} // namespace bridgehold

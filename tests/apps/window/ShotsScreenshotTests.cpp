// A wave in progress as a player watches it: every kind of tower fires into a crowd at wave 30,
// and the picture shows the fight's light (muzzle flashes, tracers, shells with their fuses and
// smoke, blasts, bolts) over the battlefield, far more of it than the same towers show before
// the enemies come within reach. The picture of the fight is kept in the build folder's
// "screenshots". The checks look for kinds of colour between the bars, never at exact pixels.
#include "tests/apps/window/WindowFixture.h"
#include "tests/support/MidGameSave.h"

#include <filesystem>
#include <string>

namespace bridgehold {
namespace {

using testing::kBattlefieldBottom;
using testing::kBattlefieldTop;
using testing::Picture;

// The crowd comes within the mortars' reach some 20 seconds into the wave and within the front
// row's teslas' some 12 seconds later.
constexpr double kIntoTheFight = 33;

// The pale yellow-white of fire and flashes: brighter than the deck, the towers or the coins'
// deeper gold.
bool Fire(glm::ivec3 p) { return p.r > 235 && p.g > 190 && p.b > 90 && p.b < 215; }

class ShotsScreenshotTest : public testing::WindowTest {};

TEST_F(ShotsScreenshotTest, AWaveInProgressShowsItsShotsInFlight) {
    const std::filesystem::path shots = BRIDGEHOLD_SCREENSHOTS;
    std::filesystem::create_directories(shots);
    const auto folder = testing::TestFolder() / "shots";
    const auto calm = shots / "wave-before-the-fight.png";
    const auto fight = shots / "wave-shots-in-flight.png";
    PlaySavedGame(folder, testing::MidGameSave(),
                  "until-loaded\nseconds 1\npress NextWaveButton\nframes 30\nscreenshot " + calm.string() + "\nseconds " +
                      std::to_string(kIntoTheFight) + "\nscreenshot " + fight.string() + "\n");

    const Picture before = testing::ReadPng(calm);
    const Picture during = testing::ReadPng(fight);
    ASSERT_EQ(before.height, 960);
    ASSERT_EQ(during.pixels.size(), before.pixels.size());
    // The teslas' coils crackle with a little of that light all the while.
    const int calmFire = before.Count(kBattlefieldTop, kBattlefieldBottom, Fire);
    // Seen from the main viewpoint high over the grid, the fight's light is some hundreds of pixels.
    EXPECT_GT(during.Count(kBattlefieldTop, kBattlefieldBottom, Fire), calmFire + 400) << "flashes, tracers, shells and blasts";
}

} // namespace
} // namespace bridgehold

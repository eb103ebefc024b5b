// A crate drops its tower and the player drags it onto the grid, only through the protocol.
#include "Bridgehold.h"

#include <gtest/gtest.h>

#include <string>

namespace bridgehold::scenarios {
namespace {

using Json = nlohmann::json;

std::string Point(const Json& screen) {
    return std::to_string(screen[0].get<float>()) + " " + std::to_string(screen[1].get<float>());
}

TEST(CrateScenario, TheCratesTowerDraggedOntoAFreeCellStandsThereAndTheNextDropIsTimedFromThen) {
    RunningBridgehold game({"--strict"}, FreshDataDir("CrateDrop"));
    game.Command("until-loaded");
    game.Command("seconds 11");
    const Json landed = game.Command("state")["state"];
    ASSERT_EQ(landed["crate"]["landed"], true);
    const Json& tower = landed["crate"]["tower"];
    ASSERT_TRUE(tower.is_object()) << landed["crate"].dump();
    const Json& offGrid = landed["towersOffGrid"];
    ASSERT_EQ(offGrid.size(), 1u);
    ASSERT_EQ(offGrid[0]["key"], tower["key"]);
    Json freeCell;
    // A level of -1 marks a locked cell, so 0 or more with no tower is a cell that can take the
    // drop. The first match is copied, because its index and screen point are needed after later
    // states have been read.
    for (const Json& cell : landed["cells"]) {
        if (cell["level"].get<int>() >= 0 && cell["tower"].is_null()) {
            freeCell = cell;
            break;
        }
    }
    ASSERT_TRUE(freeCell.is_object()) << "a new game opens free cells";

    ASSERT_EQ(game.Command("down " + Point(offGrid[0]["screen"]))["ok"], true);
    game.Command("move " + Point(freeCell["screen"]));
    // Read only once the tower is in hand. Taking it from `landed` would mix in whatever time had
    // passed before the pick-up, and the two held seconds could not be judged alone.
    const double pickUpLeft = game.Command("state")["state"]["crate"]["pickUpTimer"];
    game.Command("seconds 2");
    const Json held = game.Command("state")["state"];
    EXPECT_DOUBLE_EQ(held["crate"]["pickUpTimer"].get<double>(), pickUpLeft) << "the timers stand still while held";
    game.Command("up " + Point(freeCell["screen"]));
    game.Command("seconds 1");

    const Json placed = game.Command("state")["state"];
    const Json& cell = placed["cells"][freeCell["index"].get<std::size_t>()];
    ASSERT_TRUE(cell["tower"].is_object()) << placed["cells"].dump();
    EXPECT_EQ(cell["tower"]["id"], tower["id"]);
    EXPECT_TRUE(placed["towersOffGrid"].empty());
    EXPECT_TRUE(placed["crate"]["tower"].is_null());
    EXPECT_EQ(placed["crate"]["landed"], false);
    // One second has run since the release, hence 29. A timer that had also run through the two
    // held seconds would read 27, well outside the tolerance.
    EXPECT_NEAR(placed["crate"]["dropTimer"].get<double>(), 30 - 1, 0.1) << "a full interval from the drop";
}

} // namespace
} // namespace bridgehold::scenarios

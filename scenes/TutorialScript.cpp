#include "scenes/TutorialScript.h"

#include "scenes/GridBuilder.h"

// The tutorial as the player meets it. Every step says what the player may do, shows a short
// message, highlights the control or the spot to use and waits; each sets up what it needs, so
// a game closed mid-tutorial and opened again at a saved step finds it ready (the access blocks
// start afresh then). Spots: "Cell/<index>" over a grid cell, "Crate" where the crate lands,
// "Bridge" over the bridge where a finger aims.
//
// Each step reports its name to the analytics as it begins. Steps 0 to 5 teach buying, merging and the wave with aiming by hand. Players of group "B"
// start at step 6, which builds a small defence of its own: they play no tutorial wave.

namespace bridgehold::scenes {

std::vector<TutorialScriptStep> TutorialScript() {
    using enum UiWindowType;
    return {
        // 0. Buy a tower: open the shop.
        {"Tutorial_shop_open",
         0.5f,
         {Allow({}), PlaceTowers({10}, {14}), OnlyClickable("ShopButton"),
          Popup("Welcome, commander!\nEnemies are coming over the bridge.\nOpen the SHOP to buy a turret."),
          HighlightControl("ShopButton"), Bounce("ShopButton")},
         {WindowOpen(Shop)}},
        // 1. Buy the turret.
        // (After the shop has slid in, so the highlight frames the item where it stays.)
        {"Tutorial_shop_buy",
         0.5f,
         {Allow({}), UnlockCell(13), OpenWindow(Shop), ShopPage(1), OnlyClickable("ShopItem/10"),
          Popup("Buy a turret: tap its price."), HighlightControl("ShopItem/10")},
         {BoughtInShop(1)}},
        // 2. Close the shop: what was bought takes its place.
        {"Tutorial_shop_close",
         0,
         {Allow({}), OnlyClickable("ShopCloseButton"), Popup("Close the shop: your turret takes its place on the grid."),
          HighlightControl("ShopCloseButton")},
         {WindowClosed(Shop)}},
        // 3. Merge two equal turrets.
        {"Tutorial_merge",
         0.5f,
         {SaveGame(), Allow({.towerDrag = true}), NothingClickable(),
          Popup("Two equal towers merge into a stronger one.\nDrag the new turret onto the other!"),
          HighlightSpot("Cell/13"), DropAt("Cell/14")},
         {TowerOnGrid(TowerType::Turret, 2)}},
        // 4. The wave comes; towers fire by themselves.
        {"Tutorial_wave",
         0,
         {Allow({}), NothingClickable(), Popup("Here they come!\nYour towers shoot by themselves."), WatchForEnemyInRange(),
          StartTutorialWave(), KeepTowersStanding()},
         {EnemyInRange()}},
        // 5. Aim by hand until the wave is won. The fight waits while no finger aims.
        {"Tutorial_aim",
         0,
         {HideTowerRange(), Allow({.aiming = true}), NothingClickable(),
          Popup("Hold your finger on the bridge:\nevery tower fires where you aim!"), HighlightSpot("Bridge")},
         {AimingByHand(), WaveReached(1)}},
        // 6. Group "B" starts here. Upgrade a cell: open the upgrade mode.
        {"Tutorial_upgrade_open",
         0,
         {LetTimeRun(), SaveGame(), Allow({.gridMode = true}), PlaceTowers({0, 10}, {13, 14, 17}),
          OnlyClickable("GridUpgradeModeButton"),
          Popup("Here are a wall and a turret for your defence.\nUpgraded cells make towers stronger: tap UPGRADE."),
          HighlightControl("GridUpgradeModeButton"), Bounce("GridUpgradeModeButton")},
         {WindowOpen(GridUpgrade)}},
        // 7. Upgrade the highlighted cell (TutorialUpgradeCell, whose first upgrade is cheap).
        {"Tutorial_upgrade_cell",
         0,
         {LetTimeRun(), Allow({.gridMode = true}), OpenWindow(GridUpgrade), OnlyCellToUpgrade(TutorialUpgradeCell), NothingClickable(),
          Popup("Tap the cell's label to upgrade it."), HighlightSpot("Cell/13")},
         {CellUpgradedTo(1)}},
        // 8. Leave the upgrade mode.
        {"Tutorial_upgrade_close",
         0,
         {Allow({}), OnlyClickable("GridUpgradeModeButton"), Popup("Well done! Tap EXIT to go back."),
          HighlightControl("GridUpgradeModeButton")},
         {WindowClosed(GridUpgrade)}},
        // 9. Repair: the towers are hit; open the repair mode.
        {"Tutorial_repair_open",
         0,
         {LetTimeRun(), SaveGame(), Allow({.repairMode = true}), DamageTowers(25), OnlyClickable("RepairModeButton"),
          Popup("Ouch, your towers took a beating!\nTap REPAIR."), HighlightControl("RepairModeButton"),
          Bounce("RepairModeButton")},
         {WindowOpen(RepairMode)}},
        // 10. Repair every damaged tower.
        {"Tutorial_repair_towers",
         0,
         {Allow({.repairMode = true}), OpenWindow(RepairMode), NothingClickable(), ArrowsOnDamagedTowers(),
          Popup("Tap each tower under an arrow to repair it.")},
         {TowersHealthy()}},
        // 11. Leave the repair mode.
        {"Tutorial_repair_close",
         0,
         {Allow({}), OnlyClickable("RepairModeButton"), Popup("All fixed! Tap EXIT to go back."),
          HighlightControl("RepairModeButton")},
         {WindowClosed(RepairMode)}},
        // 12. Take the crate's tower.
        {"Tutorial_crate",
         0,
         {SaveGame(), Allow({.towerDrag = true}), NothingClickable(), UnlockCell(18), CrateWith(TowerType::Mortar, 1),
          Popup("Crates bring free towers!\nDrag the mortar onto the free cell."), HighlightSpot("Crate"),
          DropAt("Cell/18")},
         {TowerOnGrid(TowerType::Mortar, 1)}},
        // 13. Off you go.
        {"Tutorial_end",
         0.5f,
         {Allow({}), NothingClickable(), Popup("Your defence is ready.\nStart the next wave when you are. Good luck!")},
         {PopupConfirmed()}},
    };
}

} // namespace bridgehold::scenes

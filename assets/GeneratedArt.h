#pragma once
#include "engine/render/TextureLibrary.h"

#include <string>
#include <vector>

// Every picture of the game is generated in code at start-up; these are the names materials and
// UI images use for them.
namespace assets {

struct ArtNames {
    static constexpr const char* kHealthBar = "health_bar";
    static constexpr const char* kBarFill = "bar_fill";
    static constexpr const char* kButton = "button";
    static constexpr const char* kLoseBackground = "lose_background";
    static constexpr const char* kStripLit = "strip_lit";
    static constexpr const char* kStripUnlit = "strip_unlit";
    static constexpr const char* kBossBadge = "boss_badge";
    static constexpr const char* kToastPanel = "toast_panel";
    static constexpr const char* kCutOut = "tutorial_cutout";
    // The repair sign in the three colours of a tower's health, from mildly to badly damaged.
    static constexpr const char* kWrenchGreen = "wrench_green";
    static constexpr const char* kWrenchYellow = "wrench_yellow";
    static constexpr const char* kWrenchRed = "wrench_red";
    static constexpr const char* kGoldIcon = "icon_gold";
    static constexpr const char* kPremiumIcon = "icon_premium";
    static constexpr const char* kLogo = "logo";
    static constexpr const char* kLoadingWheel = "wheel";
    static constexpr const char* kLoadingBackdrop = "loading_backdrop";
    static constexpr const char* kBridge = "bridge";
    static constexpr const char* kGround = "ground";
    static constexpr const char* kWater = "water";
    static constexpr const char* kGridPlatform = "grid_platform";
    static constexpr const char* kCloudShadow = "cloud_shadow";
    static constexpr const char* kRangeRing = "range_ring";
    static constexpr const char* kCellHighlight = "cell_highlight";
    static constexpr const char* kPadlock = "padlock";
    static constexpr const char* kCrate = "crate";
    static constexpr const char* kSpark = "spark";
    // The heaps of coins that stand for several kills (a single coin is kGoldIcon).
    static constexpr const char* kCoinPileMedium = "coin_pile_medium";
    static constexpr const char* kCoinPileBig = "coin_pile_big";
    static constexpr const char* kGear = "gear";
    // The shop's picture of the towers of one page (wall, turret, mortar, tesla).
    static std::string TowerIcon(int page);

    // "enemy_<sheet>", an enemy sprite sheet by its index (the enemies table's "materialId").
    static std::string EnemySheet(int sheet);
};

struct ArtOptions {
    // The frame count of each enemy sprite sheet, by its index (the enemies table's "materialId");
    // the table decides them, so the sheets and the animation cannot disagree.
    std::vector<int> enemySheetFrames;
};

engine::TextureLibrary GenerateArt(const ArtOptions& options = {});
// GenerateArt in two steps, for a front end that shows the loading scene before it spends time
// on the rest: the loading scene's pictures, then the others added to them.
engine::TextureLibrary GenerateLoadingArt();
void AddGameArt(engine::TextureLibrary& library, const ArtOptions& options);

} // namespace assets

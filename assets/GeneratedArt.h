#pragma once
#include "engine/render/TextureLibrary.h"

#include <string>
#include <vector>

// Every picture of the game is generated in code at start-up; these are the names materials and
// UI images use for them.
namespace assets {

struct ArtNames {
    static constexpr const char* kHealthBar = "health_bar";
    static constexpr const char* kGoldIcon = "icon_gold";
    static constexpr const char* kPremiumIcon = "icon_premium";
    static constexpr const char* kLogo = "logo";
    static constexpr const char* kLoadingWheel = "wheel";
    static constexpr const char* kBridge = "bridge";
    static constexpr const char* kGround = "ground";
    static constexpr const char* kWater = "water";
    static constexpr const char* kGridPlatform = "grid_platform";

    // "enemy_<kind>", the sprite sheet of an enemy kind (its level).
    static std::string EnemySheet(int kind);
};

// The frame count of each enemy kind's sheet, by kind; the enemies table decides them.
struct ArtOptions {
    std::vector<int> enemyFrameCounts = {4, 4, 4, 4, 4, 4};
};

engine::TextureLibrary GenerateArt(const ArtOptions& options = {});

} // namespace assets

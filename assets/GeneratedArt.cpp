/*
 * Runs the picture generators and files each result in a texture library under its name from
 * ArtNames. GenerateLoadingArt starts a new library with the loading scene's three pictures, and
 * AddGameArt adds the rest to a library it is handed. GenerateArt chains the two, so both ways of
 * starting up end with the same set of names for the same options. A picture is found only by its
 * name, so additions here and the names in the header have to stay in step.
 */
#include "assets/GeneratedArt.h"

#include "assets/EffectArt.h"
#include "assets/EnemySheets.h"
#include "assets/Markers.h"
#include "assets/ShopArt.h"
#include "assets/Surfaces.h"
#include "assets/TutorialArt.h"
#include "assets/UiArt.h"

namespace assets {

// Sheet 2 becomes "enemy_2". AddGameArt registers the sheets through this same function, so a
// change of the pattern reaches both sides as long as users call it too.
std::string ArtNames::EnemySheet(int sheet) { return "enemy_" + std::to_string(sheet); }
std::string ArtNames::TowerIcon(int page) { return "tower_icon_" + std::to_string(page); }

engine::TextureLibrary GenerateArt(const ArtOptions& options) {
    engine::TextureLibrary library = GenerateLoadingArt();
    AddGameArt(library, options);
    return library;
}

engine::TextureLibrary GenerateLoadingArt() {
    engine::TextureLibrary library;
    library.Add(ArtNames::kLogo, MakeLogo());
    library.Add(ArtNames::kLoadingWheel, MakeLoadingWheel());
    library.Add(ArtNames::kLoadingBackdrop, MakeLoadingBackdrop());
    return library;
}

void AddGameArt(engine::TextureLibrary& library, const ArtOptions& options) {
    library.Add(ArtNames::kHealthBar, MakeHealthBar());
    library.Add(ArtNames::kBarFill, MakeBarFill());
    library.Add(ArtNames::kButton, MakeButton());
    library.Add(ArtNames::kLoseBackground, MakeLoseBackground());
    library.Add(ArtNames::kStripLit, MakeStripSegment(0xF5A524));
    library.Add(ArtNames::kStripUnlit, MakeStripSegment(0x3A4050));
    library.Add(ArtNames::kBossBadge, MakeBossBadge());
    library.Add(ArtNames::kToastPanel, MakeToastPanel());
    library.Add(ArtNames::kCutOut, MakeCutOut());
    library.Add(ArtNames::kWrenchGreen, MakeWrench(0x3FB54A));
    library.Add(ArtNames::kWrenchYellow, MakeWrench(0xE8B425));
    library.Add(ArtNames::kWrenchRed, MakeWrench(0xD83A2E));
    library.Add(ArtNames::kGoldIcon, MakeGoldIcon());
    library.Add(ArtNames::kPremiumIcon, MakePremiumIcon());
    library.Add(ArtNames::kBridge, MakeBridgePlanks());
    library.Add(ArtNames::kGround, MakeGround());
    library.Add(ArtNames::kWater, MakeWater());
    library.Add(ArtNames::kGridPlatform, MakeGridPlatform());
    library.Add(ArtNames::kCloudShadow, MakeCloudShadow());
    library.Add(ArtNames::kRangeRing, MakeRangeRing());
    library.Add(ArtNames::kCellHighlight, MakeCellHighlight());
    library.Add(ArtNames::kPadlock, MakePadlock());
    library.Add(ArtNames::kCrate, MakeCrateIcon());
    library.Add(ArtNames::kSpark, MakeSpark());
    // Five is the most coins MakeCoinPile can place; a larger number would give the same picture.
    library.Add(ArtNames::kCoinPileMedium, MakeCoinPile(3));
    library.Add(ArtNames::kCoinPileBig, MakeCoinPile(5));
    library.Add(ArtNames::kGear, MakeGear());
    for (int page = 0; page < 4; ++page) {
        library.Add(ArtNames::TowerIcon(page), MakeTowerIcon(page));
    }
    // The position in the list is both the name's index and the look's index. An empty list, the
    // default of GenerateArt, adds no enemy sheets. A frame count below 1 makes MakeEnemySheet
    // throw, and the pictures added before it are then already in the library.
    for (std::size_t sheet = 0; sheet < options.enemySheetFrames.size(); ++sheet) {
        library.Add(ArtNames::EnemySheet(static_cast<int>(sheet)),
                    MakeEnemySheet(static_cast<int>(sheet), options.enemySheetFrames[sheet]));
    }
}

} // namespace assets

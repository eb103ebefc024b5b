#include "assets/GeneratedArt.h"

#include "assets/EnemySheets.h"
#include "assets/Surfaces.h"
#include "assets/UiArt.h"

namespace assets {

std::string ArtNames::EnemySheet(int kind) { return "enemy_" + std::to_string(kind); }

engine::TextureLibrary GenerateArt(const ArtOptions& options) {
    engine::TextureLibrary library;
    library.Add(ArtNames::kHealthBar, MakeHealthBar());
    library.Add(ArtNames::kGoldIcon, MakeGoldIcon());
    library.Add(ArtNames::kPremiumIcon, MakePremiumIcon());
    library.Add(ArtNames::kLogo, MakeLogo());
    library.Add(ArtNames::kLoadingWheel, MakeLoadingWheel());
    library.Add(ArtNames::kBridge, MakeBridgePlanks());
    library.Add(ArtNames::kGround, MakeGround());
    library.Add(ArtNames::kWater, MakeWater());
    library.Add(ArtNames::kGridPlatform, MakeGridPlatform());
    for (std::size_t kind = 0; kind < options.enemyFrameCounts.size(); ++kind) {
        library.Add(ArtNames::EnemySheet(static_cast<int>(kind)),
                    MakeEnemySheet(static_cast<int>(kind), options.enemyFrameCounts[kind]));
    }
    return library;
}

} // namespace assets

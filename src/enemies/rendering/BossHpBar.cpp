/*
 * Turns a boss's level and remaining health into the two texture windows of its bar, and builds
 * the quad that both are drawn on.
 */
#include "src/enemies/rendering/BossHpBar.h"

#include "engine/render/Mesh.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/enemies/SpriteEnemyCreator.h"
#include "src/enemies/rendering/BossHpBarOffsetRepo.h"
#include "src/foundation/content/ContentImportManager.h"

namespace bridgehold {

std::shared_ptr<const engine::Mesh> BossHpBar::CreateMesh() {
    const ContentImportManager& content = ContentImportManager::Instance();
    return SpriteEnemyCreator::CreateQuadMesh(content.GetDataFloat("Settings", "HpBarMesh", "Value"),
                                              content.GetDataFloat("Settings", "HpBarMesh", "SecondaryValue"));
}

BossHpBar BossHpBar::Of(int level, int health) {
    // A boss killed this frame is still drawn once, before it is removed: with an empty bar.
    float fill = 0.5f;
    if (health > 0) {
        // The shift runs from 0 at full health up to 0.5 as health nears zero: with 100 of 400
        // left it is 0.5 - 100 * 0.5 / 400 = 0.375.
        fill = 0.5f - static_cast<float>(health) * 0.5f / static_cast<float>(EnemiesRepo::Instance()[level].Health());
    }
    const float offset = BossHpBarOffsetRepo::Instance()[level];
    return {{0.5f, 1.0f, fill, offset}, {1.0f, 1.0f, 0.0f, offset}};
}

} // namespace bridgehold

/*
 * Builds creators on demand: a lookup that misses constructs the level's creator, stores it,
 * announces it and looks it up again.
 */
#include "src/enemies/EnemiesRepo.h"

#include "src/enemies/SpriteEnemyCreator.h"
#include "src/foundation/content/ContentImportManager.h"

namespace bridgehold {

EnemiesRepo::EnemiesRepo() : m_totalNumberOfEnemiesKinds(ContentImportManager::Instance().GetRowNumber("Enemies")) {}

// Defined here, where the creator types are complete, because destroying the map deletes them.
EnemiesRepo::~EnemiesRepo() = default;

EnemyCreator& EnemiesRepo::GetEnemy(int lvl) {
    auto found = m_enemies.find(lvl);
    if (found == m_enemies.end()) {
        LoadDataOfEnemies(lvl);
        found = m_enemies.find(lvl);
    }
    return *found->second;
}

SpriteEnemyCreator* EnemiesRepo::GetSpriteMeshEnemy(int lvl) { return dynamic_cast<SpriteEnemyCreator*>(&GetEnemy(lvl)); }

void EnemiesRepo::LoadDataOfEnemies(int lvl) {
    if (m_enemies.contains(lvl)) {
        return;
    }
    m_enemies.emplace(lvl, std::make_unique<SpriteEnemyCreator>(lvl));
    // Raised after the creator is stored, so a listener asking for this level finds it instead of
    // building another.
    OnNewEnemyMention.Invoke(lvl);
}

} // namespace bridgehold

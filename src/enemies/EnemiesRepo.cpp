#include "src/enemies/EnemiesRepo.h"

#include "src/enemies/SpriteEnemyCreator.h"
#include "src/foundation/content/ContentImportManager.h"

namespace bridgehold {

std::map<int, std::unique_ptr<EnemyCreator>> EnemiesRepo::s_enemies;

EnemiesRepo::EnemiesRepo() : m_totalNumberOfEnemiesKinds(ContentImportManager::Instance().GetRowNumber("Enemies")) {}

EnemyCreator& EnemiesRepo::GetEnemy(int lvl) {
    auto found = s_enemies.find(lvl);
    if (found == s_enemies.end()) {
        LoadDataOfEnemies(lvl);
        found = s_enemies.find(lvl);
    }
    return *found->second;
}

SpriteEnemyCreator* EnemiesRepo::GetSpriteMeshEnemy(int lvl) { return dynamic_cast<SpriteEnemyCreator*>(&GetEnemy(lvl)); }

void EnemiesRepo::LoadDataOfEnemies(int lvl) {
    if (s_enemies.contains(lvl)) {
        return;
    }
    s_enemies.emplace(lvl, std::make_unique<SpriteEnemyCreator>(lvl));
    OnNewEnemyMention.Invoke(lvl);
}

void EnemiesRepo::ResetForTests() {
    Singleton<EnemiesRepo>::ResetForTests();
    s_enemies.clear();
}

} // namespace bridgehold

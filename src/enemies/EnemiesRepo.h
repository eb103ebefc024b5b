#pragma once
#include "engine/core/Event.h"
#include "src/foundation/lifecycle/Singleton.h"

#include <map>
#include <memory>

namespace bridgehold {

class EnemyCreator;
class SpriteEnemyCreator;

// The creators of the enemy kinds, each built the first time anything asks for its level and
// kept for the rest of the run.
class EnemiesRepo : public Singleton<EnemiesRepo> {
public:
    // Reads how many kinds the "Enemies" table has.
    EnemiesRepo();
    ~EnemiesRepo();

    // The creator of a level, loaded first if need be. A level without a row fails with the
    // content's ContentLookupException.
    EnemyCreator& operator[](int lvl) { return GetEnemy(lvl); }
    EnemyCreator& GetEnemy(int lvl);
    // Null when the level's creator is not a sprite creator.
    SpriteEnemyCreator* GetSpriteMeshEnemy(int lvl);
    int TotalNumberOfEnemiesKinds() const { return m_totalNumberOfEnemiesKinds; }

    // Raised once per level, right after its creator was built: the kill price and the draw
    // lists of a kind are made when the kind is first heard of.
    engine::Event<int> OnNewEnemyMention;

private:
    void LoadDataOfEnemies(int lvl);

    std::map<int, std::unique_ptr<EnemyCreator>> m_enemies;
    int m_totalNumberOfEnemiesKinds = 0;
};

} // namespace bridgehold

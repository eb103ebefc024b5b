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

    // The creators keep materials of the scene they were loaded in; a test's fresh scene needs
    // fresh creators too.
    static void ResetForTests();

private:
    void LoadDataOfEnemies(int lvl);

    // One map for the whole process, as creators outlive a scene.
    static std::map<int, std::unique_ptr<EnemyCreator>> s_enemies;
    int m_totalNumberOfEnemiesKinds = 0;
};

} // namespace bridgehold

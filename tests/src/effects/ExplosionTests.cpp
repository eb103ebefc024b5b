/*
 * Sends enemy deaths and a bomber blast to the explosion manager and checks which pool played
 * them, how large and where. A death enters through the death queue's event with a position and a
 * level, and the level decides both pool and width. A blast is handed to the manager directly and
 * brings its own radius. Either way the result is read from the pool's last sub-object.
 */
#include "tests/src/effects/EffectsFixture.h"

#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/SpriteEnemyCreator.h"

#include <gtest/gtest.h>

namespace bridgehold::testing {
namespace {

TEST_F(EffectsTest, AnEnemyExplodesAsWideAsItWasFromItsLevelsPoolOrElseTheFirst) {
    // Held by reference before the list is replaced below, so the same pool can go back in at
    // index 0.
    EnemyDeadExplosion::Pool& first = *m_explosions->m_objectPools.front().Get();
    auto& own = m_engine.CreateObject("OwnPool").AddComponent<EnemyDeadExplosion::Pool>();
    own.SetObjectTemplate({"Own", [](engine::SceneObject& root) { root.AddComponent<engine::ParticleEffect>(); }});
    own.SetCapacity(1);
    // Level 1 has an empty slot, level 2 its own pool, level 3 lies past the list.
    m_explosions->m_objectPools = {engine::RefTo(first), {}, engine::RefTo(own)};

    struct Case {
        int level;
        const EnemyDeadExplosion::Pool* pool;
    };
    for (const Case& c : {Case{0, &first}, Case{1, &first}, Case{2, &own}, Case{3, &first}}) {
        // Levels 0, 1 and 3 share the first pool, so x differs per level to tell a new blast from
        // the one before.
        const glm::vec3 where{static_cast<float>(c.level), 0, -12};
        m_deathQueue->OnEnemyDeathExplosion.Invoke(Position{where}, c.level);
        EXPECT_EQ(m_explosions->LastPool(), c.pool) << "level " << c.level;
        const float width = EnemiesRepo::Instance().GetSpriteMeshEnemy(c.level)->WidthOfMesh();
        EXPECT_FLOAT_EQ(m_explosions->LastScale(), width * m_explosions->m_scaleMultiplier) << "level " << c.level;
        const engine::ParticleEffect& blast = c.pool->LastSubObject();
        EXPECT_EQ(blast.GetTransform().Position(), where);
        EXPECT_FLOAT_EQ(blast.GetTransform().LossyScale().x, m_explosions->LastScale());
        EXPECT_TRUE(blast.IsPlaying()) << "level " << c.level;
    }
}

TEST_F(EffectsTest, ABomberBlastIsAsWideAsItsRadius) {
    m_explosions->OnEnemyBomberExplosion(Position{{1, 0, -8}}, 3.5f);
    const engine::ParticleEffect& blast = m_explosions->m_nukeObjectPool.Get()->LastSubObject();
    EXPECT_EQ(blast.GetTransform().LossyScale(), glm::vec3(3.5f));
    EXPECT_GT(blast.ParticleCount(), 0);
}

} // namespace
} // namespace bridgehold::testing

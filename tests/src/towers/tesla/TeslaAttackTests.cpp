/*
 * Checks the lightning trail that a tesla's discharge draws along a chain of hit points.
 * SpawnTrail takes a tower key and the points, starts a pooled trail effect at that tower's
 * barrel, and each following frame moves it to the next point and sets off a spark there. The
 * tests call SpawnTrail themselves and read the newest effect from each pool.
 */
#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "src/towers/tesla/TeslaAttack.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/towers/tesla/TeslaEffects.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "tests/src/towers/TowerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold::testing {
namespace {

class TeslaAttackTest : public TowerTest {
protected:
    TeslaAttackTest() {
        engine::ecs::World& world = World();
        world.GetSystem<AttackSystemGroup>().Add(world.CreateSystem<TeslaShootingSystem>());
        // Must be registered before the pools are made, because Pool looks the template up by
        // name.
        m_engine.Templates().Register({"Effect", [](engine::SceneObject& root) { root.AddComponent<engine::ParticleEffect>(); }});
        m_sparks = &Pool("Sparks");
        m_trails = &Pool("Trails");
        engine::SceneObject& holder = m_engine.CreateObject("TeslaAttack");
        m_attack = &holder.AddComponent<TeslaAttack>();
        m_attack->SetPools(engine::RefTo(*m_sparks), engine::RefTo(*m_trails));
    }
    ObjectPool<engine::ParticleEffect>& Pool(const char* name) {
        auto& pool = m_engine.CreateObject(name).AddComponent<ObjectPool<engine::ParticleEffect>>();
        pool.SetObjectTemplate(m_engine.Templates().Get("Effect"));
        pool.SetCapacity(4);
        return pool;
    }

    ObjectPool<engine::ParticleEffect>* m_sparks = nullptr;
    ObjectPool<engine::ParticleEffect>* m_trails = nullptr;
    TeslaAttack* m_attack = nullptr;
};

TEST_F(TeslaAttackTest, TrailRunsFromTheBarrelAlongTheChainOneEnemyPerFrame) {
    Tower& tesla = StartedTower(30);
    engine::SceneObject& barrel = m_engine.CreateObject("Barrel", &tesla.Object());
    barrel.GetTransform().SetPosition({0, 2, 0});
    tesla.Object().AddComponent<TeslaEffects>().SetBarrel(barrel.GetRef());

    m_attack->SpawnTrail(tesla.GetKey(), {{1, 0, 0}, {2, 0, 0}});
    engine::SceneObject& trail = m_trails->LastSubObject().Object();
    // No frame has run yet, so the trail still stands at the barrel.
    EXPECT_EQ(trail.GetTransform().Position(), glm::vec3(0, 2, 0));
    // Started as from a discharge of the frame just ended: the next frame reaches the target,
    // drawing the bolt from the barrel to it in beads a fifth of a unit apart.
    Frames(1);
    EXPECT_EQ(trail.GetTransform().Position(), glm::vec3(1, 0, 0));
    const auto& beads = m_trails->LastSubObject().Particles();
    // From (0, 2, 0) to (1, 0, 0) is about 2.236 units, and 2.236 / 0.2 gives 11 whole steps. The
    // beads lie between the two ends, so the first is below the barrel and the last above the
    // target.
    ASSERT_EQ(beads.size(), 11u);
    EXPECT_LT(beads.front().position.y, 2.0f);
    EXPECT_GT(beads.back().position.y, 0.0f);
    EXPECT_EQ(m_sparks->LastSubObject().Object().GetTransform().Position(), glm::vec3(1, 0, 0));
    Frames(1);
    // The reference was taken before the first frame: one trail object travels the whole chain,
    // while the newest spark is found at each new point.
    EXPECT_EQ(trail.GetTransform().Position(), glm::vec3(2, 0, 0));
    EXPECT_EQ(m_sparks->LastSubObject().Object().GetTransform().Position(), glm::vec3(2, 0, 0));
    EXPECT_TRUE(m_sparks->LastSubObject().IsPlaying());
}

// Three ways to fail: a tower of another type, a tesla without the effects component that holds
// the barrel, and a key that no tower has.
TEST_F(TeslaAttackTest, OnlyATeslaWithABarrelCanStartATrail) {
    const Tower& turret = StartedTower(10);
    const Tower& bareTesla = StartedTower(30);
    EXPECT_THROW(m_attack->SpawnTrail(turret.GetKey(), {{1, 0, 0}}), TeslaTrailException);
    EXPECT_THROW(m_attack->SpawnTrail(bareTesla.GetKey(), {{1, 0, 0}}), TeslaTrailException);
    EXPECT_THROW(m_attack->SpawnTrail(99, {{1, 0, 0}}), TeslaTrailException);
}

} // namespace
} // namespace bridgehold::testing

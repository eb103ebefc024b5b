/*
 * Plays the mortar's blasts, craters and shells through real frames and judges the pools by what
 * is left in the scene. The fixture registers the templates, builds the pools under one managers
 * object and runs a frame before a test acts. One test raises the explosion event and counts the
 * scene's objects, another spawns holes and watches the craters on show, and the last draws a
 * shell from each level's pool.
 */
#include "scenes/templates/MortarBulletTemplates.h"

#include "engine/core/SceneObject.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarBulletManager.h"
#include "src/towers/mortar/MortarBulletExplosion.h"
#include "src/towers/mortar/MortarBulletExplosionHoles.h"
#include "src/towers/mortar/MortarCrater.h"
#include "src/foundation/utilities/ScalableObjectPool.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold::scenes {
namespace {

class MortarBulletTemplatesTest : public engine::testing::EngineTest {
protected:
    MortarBulletTemplatesTest() {
        RegisterMortarBulletTemplates();
        BuildMortarBullets(m_engine.CreateObject("Managers"));
        Frames(1);
    }
};

TEST_F(MortarBulletTemplatesTest, BlastsHideOnceTheyHavePlayedSoTheirPoolStopsGrowing) {
    auto* explosions = m_engine.FindComponent<MortarBulletExplosion>();
    ASSERT_NE(explosions, nullptr);
    ASSERT_TRUE(MortarBulletManager::Initialized());
    MortarBulletManager::Instance()->OnBulletExplosion.Invoke({0, 0, 0}, 2);
    // The first blast may still add objects. The count is taken after its 60 frames, so the ten
    // later blasts have to reuse what it left.
    Frames(60);
    const std::size_t objects = m_engine.Objects().size();
    for (int i = 0; i < 10; ++i) {
        MortarBulletManager::Instance()->OnBulletExplosion.Invoke({0, 0, 0}, 2);
        Frames(60);
    }
    EXPECT_EQ(m_engine.Objects().size(), objects);
}

TEST_F(MortarBulletTemplatesTest, CratersFadeFromTheDeckAndGoAtOnceWhenCleared) {
    auto* holes = m_engine.FindComponent<MortarBulletExplosionHoles>();
    ASSERT_NE(holes, nullptr);
    // The craters on show.
    const auto craters = [this] {
        std::vector<const MortarCrater*> shown;
        for (const engine::SceneObject* object : m_engine.Objects()) {
            if (const auto* crater = object->GetComponent<MortarCrater>(); crater != nullptr && object->ActiveInHierarchy()) {
                shown.push_back(crater);
            }
        }
        return shown;
    };
    holes->SpawnBulletHole({1, 0, 1}, 2);
    Frames(1);
    ASSERT_EQ(craters().size(), 1u);
    const MortarCrater& crater = *craters().front();
    EXPECT_FLOAT_EQ(crater.Opacity(), 1.0f);
    // 300 steps of 1/60 s make five seconds. Half opacity here and nothing left just after six
    // seconds fit a crater that stands whole for four seconds and fades over two.
    Frames(60 * 5, 1.0f / 60.0f);
    EXPECT_NEAR(crater.Opacity(), 0.5f, 0.02f) << "half faded a second into its fading";
    // Every other crater of the pool in turn, then this one again while it still shows.
    for (int other = 1; other < 12; ++other) {
        // With the first spawn these eleven make twelve, so the thirteenth comes round to the
        // crater held by reference above.
        holes->SpawnBulletHole({0, 0, 0}, 2);
    }
    holes->SpawnBulletHole({2, 0, 2}, 2);
    // No frame runs after the spawn, so the spawn itself has to reset the opacity.
    EXPECT_FLOAT_EQ(crater.Opacity(), 1.0f) << "handed out again, it starts anew";
    Frames(60 * 6 + 1, 1.0f / 60.0f);
    EXPECT_TRUE(craters().empty()) << "given back to its pool once faded";

    holes->SpawnBulletHole({1, 0, 1}, 2);
    holes->SpawnBulletHole({-1, 0, 1}, 2);
    Frames(1);
    ASSERT_EQ(craters().size(), 2u);
    holes->ClearBulletHoles();
    EXPECT_TRUE(craters().empty());
}

TEST_F(MortarBulletTemplatesTest, EveryMortarLevelHasAPoolOfShells) {
    for (int level = 0; level < 10; ++level) {
        const std::string name = "MortarBullet" + std::to_string(level);
        engine::SceneObject* holder = m_engine.FindObject(name);
        ASSERT_NE(holder, nullptr) << name;
        engine::SceneObject& shell = holder->GetComponent<ScalableObjectPool>()->Spawn({0, 5, 0}, glm::quat(1, 0, 0, 0));
        EXPECT_NE(shell.GetComponent<MortarBullet>(), nullptr) << name;
    }
}

} // namespace
} // namespace bridgehold::scenes

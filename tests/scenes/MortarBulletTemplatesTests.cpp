#include "scenes/templates/MortarBulletTemplates.h"

#include "engine/core/SceneObject.h"
#include "src/towers/mortar/MortarBullet.h"
#include "src/towers/mortar/MortarBulletManager.h"
#include "src/towers/mortar/MortarBulletExplosion.h"
#include "src/foundation/utilities/ScalableObjectPool.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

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
    Frames(60);
    const std::size_t objects = m_engine.Objects().size();
    for (int i = 0; i < 10; ++i) {
        MortarBulletManager::Instance()->OnBulletExplosion.Invoke({0, 0, 0}, 2);
        Frames(60);
    }
    EXPECT_EQ(m_engine.Objects().size(), objects);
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

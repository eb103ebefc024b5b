#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/turret/TurretEffects.h"
#include "tests/src/towers/TowerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

// A started turret with its effects; the tests play the simulation's part by writing the child
// entity's target and timer themselves.
class TurretEffectsTest : public TowerTest {
protected:
    TurretEffects& Effects(bool secondBarrel) {
        m_turret = &StartedTower(10);
        // The test plays the simulation's part, so the game's own systems stand still.
        World().Simulation().SetEnabled(false);
        engine::SceneObject& root = m_turret->Object();
        m_base = &m_engine.CreateObject("Base", &root);
        m_right = &m_engine.CreateObject("Right", &root).AddComponent<engine::ParticleEffect>();
        std::vector<engine::Ref<engine::ParticleEffect>> second;
        if (secondBarrel) {
            m_second = &m_engine.CreateObject("Second", &root).AddComponent<engine::ParticleEffect>();
            second.push_back(engine::RefTo(*m_second));
        }
        auto& effects = root.AddComponent<TurretEffects>();
        effects.SetBase(m_base->GetRef());
        effects.SetBarrelEffects({engine::RefTo(*m_right)}, second);
        m_enemy = World().Create();
        World().Add(m_enemy, Position{{-10, 0, 0}});
        return effects;
    }

    void Aim(bool hasTarget) {
        if (hasTarget) {
            World().Add(m_turret->GetChildEntity(), HasTargetComponent{m_enemy});
            World().Set(m_turret->GetChildEntity(), TargetPositionComponent{{-10, 0, 0}});
        } else {
            World().Remove<HasTargetComponent>(m_turret->GetChildEntity());
        }
    }
    void SetTimer(float value) { World().Set(m_turret->GetChildEntity(), AttackTimerStateComponent{value}); }

    // Which barrels flashed on each of the shots: "R" right, "S" second.
    std::string Shots(int count) {
        std::string flashes;
        for (int shot = 0; shot < count; ++shot) {
            SetTimer(-0.01f);
            Frames(1);
            for (engine::ParticleEffect* effect : {m_right, m_second}) {
                if (effect != nullptr && effect->IsPlaying()) {
                    flashes += effect == m_right ? "R" : "S";
                    effect->Stop(engine::ParticleStop::EmittingAndClear);
                }
            }
            SetTimer(0.5f);
            Frames(1);
        }
        return flashes;
    }

    Tower* m_turret = nullptr;
    engine::SceneObject* m_base = nullptr;
    engine::ParticleEffect* m_right = nullptr;
    engine::ParticleEffect* m_second = nullptr;
    Entity m_enemy;
};

TEST_F(TurretEffectsTest, SecondBarrelAlternatesWithTheRightOneOtherwiseTheRightFlashesEveryShot) {
    for (const bool secondBarrel : {false, true}) {
        SCOPED_TRACE(secondBarrel ? "two barrels" : "one barrel");
        m_second = nullptr;
        Effects(secondBarrel);
        Aim(true);
        EXPECT_EQ(Shots(4), secondBarrel ? "RSRS" : "RRRR");
    }
}

TEST_F(TurretEffectsTest, HoldsItsAimForHalfASecondThenTurnsBackToFacePlusZ) {
    Effects(false);
    SetTimer(10);
    Aim(true);
    Frames(120);
    // Looking from the target towards the turret: the target stands at -x, so the base faces +x.
    EXPECT_NEAR(m_base->GetTransform().Forward().x, 1.0f, 1e-3f);

    Aim(false);
    Frames(27);
    EXPECT_NEAR(m_base->GetTransform().Forward().x, 1.0f, 1e-3f);
    Frames(120);
    EXPECT_NEAR(m_base->GetTransform().Forward().z, 1.0f, 1e-3f);
}

} // namespace
} // namespace bridgehold::testing

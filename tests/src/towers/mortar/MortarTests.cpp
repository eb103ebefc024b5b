/*
 * Follows a mortar shell from aiming to blast. The first two tests give a mortar's child entity a
 * target and let the attack systems fire, checking the landing point and the reload rhythm. The
 * blast tests skip the shot and place shells by hand, so that age, height and distance can be set
 * exactly. Landing points come from the explosion event, which the fixture collects in m_landings.
 */
#include "src/towers/mortar/MortarExceptions.h"
#include "tests/src/towers/mortar/MortarFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

TEST_F(MortarTest, LeadsAWalkingTargetAndAimsAtAnAttackingOneWhereItStands) {
    constexpr float kSpeed = 5;
    constexpr glm::vec3 kTarget{0, 0.001f, -20};
    // Flight time d / v of the flat-ground shot over d = 20 carries a walking target this far.
    const float flightTime = 20 / std::sqrt(20 * MortarBullet::GravitationalConstant / 0.6426867f);
    // The lead is added to z, so it moves the aim from -20 towards the mortar at the origin.
    const float lead = flightTime * kSpeed * MortarBullet::MovePredictionModifier;
    struct Case {
        int mode;
        float expectedZ;
    };
    for (const Case c : {Case{0, kTarget.z + lead}, Case{1, kTarget.z}}) {
        // The timer starts at 0, so the mortar fires at once, and the reload of 100 seconds keeps
        // a second shell out of the measurement.
        Tower& mortar = MortarTower(100, 4, 100);
        const Entity enemy = Enemy(kTarget, c.mode, kSpeed);
        World().Add(mortar.GetChildEntity(), HasTargetComponent{enemy});
        const std::optional<glm::vec3> landing = NextLanding();
        ASSERT_TRUE(landing.has_value()) << "mode " << c.mode;
        // Within a frame's flight of the aim point.
        EXPECT_NEAR(landing->z, c.expectedZ, 0.5f) << "mode " << c.mode;
        EXPECT_NEAR(landing->x, 0, 0.01f);
        // The next case builds its own mortar and enemy; these two must not take part in it.
        m_towerManager->DestroyTower(mortar, false, false);
        World().Destroy(enemy);
        Frames(1);
    }
}

TEST_F(MortarTest, TimerFallsWithoutATargetAndTheFiringFrameCounts) {
    Tower& mortar = MortarTower(1, 1, 1, 1);
    const Entity child = mortar.GetChildEntity();
    // Three seconds pass, well beyond the one second on the timer, and still no shell may appear
    // without a target.
    Frames(12, 0.25f);
    EXPECT_FALSE(m_bullets->AnyBulletIsActive());
    World().Add(child, HasTargetComponent{Enemy({0, 0.001f, -20})});
    std::vector<int> shots;
    for (int frame = 0; frame < 9; ++frame) {
        Frames(1, 0.25f);
        // A timer at exactly the reload value marks a frame that fired. After a shot at frame 0 it
        // reads 0.75, 0.5 and 0.25, then reaches 0 and fires again at frame 4. Steps of 0.25 are
        // exact in binary, so comparing with == works.
        if (World().Get<AttackTimerStateComponent>(child).Value == 1.0f) {
            shots.push_back(frame);
        }
    }
    EXPECT_EQ(shots, (std::vector<int>{0, 4, 8}));
}

class MortarBlastTest : public MortarTest {
protected:
    // A shell of the mortar standing still at `position`, with an entity of this age.
    int ShellAt(const glm::vec3& position, float lifetime, int damage = 100, float radius = 4) {
        MortarBullet& shell = m_bullets->InstantiateBullet(m_mortar->GetKey());
        shell.GetTransform().SetPosition(position);
        // Shell and entity refer to each other: the entity holds the shell's key, the shell holds
        // the entity. Position is not set here, yet the tests expect the blast where the shell's
        // transform stands.
        const Entity entity = World().Create(World().GetArchetype<MortarBulletEntity, MortarBulletParentComponent, Position>());
        World().Set(entity, MortarBulletEntity{lifetime, damage, radius});
        World().Set(entity, MortarBulletParentComponent{shell.GetKey()});
        shell.ChildEntity = entity;
        return shell.GetKey();
    }

    // Built after the base constructor has set up the pools. It gets no target and a timer of 100
    // seconds, so the shells in these tests are the ones placed by hand.
    Tower* m_mortar = &MortarTower(0, 0, 100, 100);
};

TEST_F(MortarBlastTest, DamageFallsOffFromTheLandingPointToNothingAtTheRadius) {
    constexpr glm::vec3 kLanding{1, 0, 1};
    struct Victim {
        glm::vec3 offset;
        int damage;
    };
    // Damage falls linearly, 100 * (1 - distance / 4): 2 units away leaves 50, 3 units leaves 25,
    // and 0.001 units gives 99.975, cut to 99.
    const std::vector<Victim> victims{
        {{0, 0.001f, 0}, 99},  // a thousandth of a unit off the centre truncates to one less
        {{2, 0, 0}, 50},
        {{0, 0, -3}, 25},
        {{0, 3, 0}, 25},  // measured in three dimensions
        {{4, 0, 0}, 0},   // at the radius: nothing
    };
    std::vector<Entity> enemies;
    for (const Victim& victim : victims) {
        enemies.push_back(Enemy(kLanding + victim.offset));
    }
    const int key = ShellAt(kLanding, MortarBulletSystem::ArmingTime);
    Frames(1);
    for (std::size_t i = 0; i < victims.size(); ++i) {
        EXPECT_EQ(Health(enemies[i]), 1000 - victims[i].damage) << "victim " << i;
    }
    EXPECT_EQ(m_bullets->GetActiveBullet(key), nullptr);
    EXPECT_FALSE(m_bullets->AnyBulletIsActive());
    ASSERT_EQ(m_landings.size(), 1u);
    EXPECT_EQ(m_landings[0], kLanding);
}

TEST_F(MortarBlastTest, ShellLandsOnlyBelowGroundLevelOnceArmed) {
    struct Case {
        float lifetime;
        float height;
        bool landsInFirstFrame;
        // True also when the shell was already gone after the first frame.
        bool landsInSecondFrame;
    };
    const float frame = 1.0f / 60.0f;
    // The first shell is half a frame too young, so it survives one frame and lands in the next.
    // The second is old enough but too high, and the third is low enough to land at once.
    for (const Case c : {Case{MortarBulletSystem::ArmingTime - frame / 2, 0, false, true},
                         Case{MortarBulletSystem::ArmingTime, 0.01f, false, false},
                         Case{MortarBulletSystem::ArmingTime, 0.0009f, true, true}}) {
        const int key = ShellAt({0, c.height, 5}, c.lifetime);
        Frames(1);
        EXPECT_EQ(m_bullets->GetActiveBullet(key) == nullptr, c.landsInFirstFrame) << c.lifetime << " " << c.height;
        Frames(1);
        EXPECT_EQ(m_bullets->GetActiveBullet(key) == nullptr, c.landsInSecondFrame) << c.lifetime << " " << c.height;
    }
}

TEST_F(MortarBlastTest, KeysThatNameNoShellOrNoMortarFail) {
    Tower& turret = InitializedTower(10);
    EXPECT_THROW(m_bullets->InstantiateBullet(turret.GetKey()), MortarBulletException);
    EXPECT_THROW(m_bullets->DestroyBullet(123456), MortarBulletException);
    EXPECT_EQ(m_bullets->GetActiveBullet(123456), nullptr);
    // The same mortar key serves ShellAt in the other tests; without a pool for its level it must
    // throw.
    m_bullets->SetBulletPools({});
    EXPECT_THROW(m_bullets->InstantiateBullet(m_mortar->GetKey()), MortarBulletException);
}

} // namespace
} // namespace bridgehold::testing

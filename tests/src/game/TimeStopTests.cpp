/*
 * Checks how stopping time switches systems off and on, and what it does to the towers' attack
 * timers. The fixture fetches the seven stopping systems from the world and keeps manual targeting
 * apart, since a stop turns that one off but resuming does not turn it on again. Tests call
 * StopTime with true and then false, and look at the enabled states, the raised event and the
 * timers.
 */
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueueSystem.h"
#include "src/towers/mortar/MortarShootingSystem.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/combat/tesla/TeslaShootingSystem.h"
#include "src/combat/turret/TurretShootingSystem.h"
#include "src/enemies/EnemiesMoveSystem.h"
#include "src/enemies/rendering/EnemiesAnimationSystem.h"
#include "src/towers/Turret.h"
#include "tests/src/game/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace bridgehold::testing {
namespace {

class TimeStopTest : public GameFlowTest {
protected:
    // Every system that stops with time, automatic targeting first.
    static std::vector<engine::ecs::System*> StoppingSystems() {
        engine::ecs::World& world = World();
        return {&world.GetSystem<AutoTargetingSystem>(),    &world.GetSystem<EnemiesMoveSystem>(),
                &world.GetSystem<EnemiesAnimationSystem>(), &world.GetSystem<TurretShootingSystem>(),
                &world.GetSystem<TeslaShootingSystem>(),    &world.GetSystem<MortarShootingSystem>(),
                &world.GetSystem<DamageQueueSystem>()};
    }
    static engine::ecs::System& Manual() { return World().GetSystem<ManualTargetingSystem>(); }
};

TEST_F(TimeStopTest, StoppingSwitchesEverySystemOffAndResumingBackOn) {
    std::vector<bool> raised;
    // The subscription is held in a local so that it lasts through the test. It writes to the
    // vector declared before it, which is therefore destroyed after it.
    const engine::Subscription recording = m_gameplay->OnTimeStop.Subscribe([&raised](bool stopped) { raised.push_back(stopped); });
    // Switched on first, so that finding it off after the stop shows a real change.
    Manual().SetEnabled(true);

    m_gameplay->StopTime(true);
    EXPECT_TRUE(m_gameplay->IsTimeStopped());
    EXPECT_FALSE(Manual().Enabled());
    for (const engine::ecs::System* system : StoppingSystems()) {
        EXPECT_FALSE(system->Enabled());
    }

    m_gameplay->StopTime(false);
    EXPECT_FALSE(m_gameplay->IsTimeStopped());
    EXPECT_FALSE(Manual().Enabled()) << "aiming by hand does not come back by itself";
    for (const engine::ecs::System* system : StoppingSystems()) {
        EXPECT_TRUE(system->Enabled());
    }
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(TimeStopTest, ResumingWhileThePlayerAimsLeavesTargetingAsItIs) {
    m_gameplay->StopTime(true);
    // Manual targeting is switched on during the stop. Resuming must then leave automatic
    // targeting off, so that the two do not aim at once, while the shooting systems still come
    // back.
    Manual().SetEnabled(true);
    m_gameplay->StopTime(false);
    EXPECT_TRUE(Manual().Enabled());
    EXPECT_FALSE(World().GetSystem<AutoTargetingSystem>().Enabled());
    EXPECT_TRUE(World().GetSystem<TurretShootingSystem>().Enabled());
}

TEST_F(TimeStopTest, ATowerReadyToFireWaitsAFullReloadAfterTheStop) {
    auto& ready = dynamic_cast<Turret&>(DefenceOn(0, kTurret));
    auto& reloading = dynamic_cast<Turret&>(DefenceOn(1, kTurret));
    Frames(2);
    // The explicit reference return type lets the test write the timer as well as read it; without
    // it the lambda would return a copy.
    const auto timer = [](const Tower& tower) -> float& {
        return World().Get<AttackTimerStateComponent>(tower.GetChildEntity()).Value;
    };
    // A value below zero means ready to fire, a positive one that the tower is still reloading.
    timer(ready) = -0.1f;
    timer(reloading) = 0.05f;

    m_gameplay->StopTime(true);
    // The ready tower gets one full interval, 1 divided by its attack speed: a speed of 2 would
    // give 0.5. The reloading tower keeps the time it had left.
    EXPECT_FLOAT_EQ(timer(ready), 1.0f / ready.GetAttackSpeed());
    EXPECT_FLOAT_EQ(timer(reloading), 0.05f);

    // Made ready again during the stop, so that a timer reset on resuming would show.
    timer(ready) = -0.1f;
    m_gameplay->StopTime(false);
    EXPECT_FLOAT_EQ(timer(ready), -0.1f) << "resuming changes no timer";
}

} // namespace
} // namespace bridgehold::testing

/*
 * Checks how a tower's health is read, stored and shown, and how its attack timer reacts when time
 * stops. Health lives on the child entity and not on the tower, so many tests turn on the frame in
 * which that entity becomes ready, and reads fall back to full health when there is nothing to
 * read. The later tests attach a wrench icon and follow the chain from a change in health or
 * maximum, over a frame, to the icon and texture shown.
 */
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "src/towers/TowerHealthView.h"
#include "tests/src/towers/TowerFixture.h"

#include <gtest/gtest.h>

namespace bridgehold {
namespace {

using testing::TowerTest;
using TowerHealthTest = TowerTest;

TEST_F(TowerHealthTest, ZeroMeansFullHealthAndPercentagesTruncate) {
    Tower& tower = InitializedTower(0);
    // A small round maximum makes the results easy to follow: 4 of 10 is 0.4, and 0.999 × 10 =
    // 9.99 truncates to 9.
    tower.MaxHp = 10;
    tower.SetCurrentHealth(4);
    EXPECT_EQ(tower.GetCurrentHealth(), 4);
    EXPECT_FLOAT_EQ(tower.GetCurrentHealthPercent(), 0.4f);
    // Zero is not stored as an empty health bar: the tower reads as full afterwards.
    tower.SetCurrentHealth(0);
    EXPECT_EQ(tower.GetCurrentHealth(), 10);
    tower.SetCurrentHealthPercent(0.999f);
    EXPECT_EQ(tower.GetCurrentHealth(), 9);
}

TEST_F(TowerHealthTest, BeforeItStartsATowerReadsAsFullyHealthy) {
    // No frame runs in this test, so the tower stays in the state before its start.
    Tower& tower = m_towerManager->InstantiateTower(10, false);
    EXPECT_EQ(tower.GetCurrentHealth(), tower.GetMaxHealth());
    EXPECT_FLOAT_EQ(tower.GetCurrentHealthPercent(), 1);
    EXPECT_FALSE(tower.IsInitialized());
}

TEST_F(TowerHealthTest, ATowerWhoseEntityIsGoneReadsAsFullyHealthyUntilItDies) {
    Tower& tower = InitializedTower(0);
    tower.SetCurrentHealth(4);
    // The entity is removed behind the tower's back. The 4 set above is lost with it, and a read
    // must not reach for the dead entity.
    World().Destroy(tower.GetChildEntity());
    EXPECT_EQ(tower.GetCurrentHealth(), tower.GetMaxHealth());
    EXPECT_FLOAT_EQ(tower.GetCurrentHealthPercent(), 1);
}

TEST_F(TowerHealthTest, ASavedHealthWaitsUntilTheTowerIsInitialised) {
    Tower& tower = m_towerManager->InstantiateTower(30, false);
    // Too early to write, so the tower has to keep the percentage. The first frame gives the
    // entity its health, the second marks the tower initialised, and the saved value must be in
    // force after the third.
    tower.SafeSetHealthPercent(0.5f);
    Frames(1);
    EXPECT_FALSE(tower.IsInitialized()) << "the entity got its health this frame";
    Frames(1);
    EXPECT_TRUE(tower.IsInitialized());
    Frames(1);
    EXPECT_EQ(tower.GetCurrentHealth(), tower.GetMaxHealth() / 2);
}

TEST_F(TowerHealthTest, AGridBonusKeepsTheHealthPercentage) {
    Tower& tower = m_towerManager->InstantiateTower(12, false);
    // Given before the tower starts, so the bonus has to wait for initialisation, unlike the
    // second call below.
    tower.AddGridBonus(1);
    Frames(3);
    ASSERT_TRUE(tower.IsInitialized());
    const int bonusHealth = tower.GetMaxHealth();
    EXPECT_EQ(bonusHealth, 347 + 347) << "Hp + HpIncrease at effectiveness 1";
    EXPECT_EQ(World().Get<AttackDamageComponent>(tower.GetChildEntity()).Value, 70) << "the entity is refreshed";

    tower.SetCurrentHealthPercent(0.5f);
    // Changing the multiplier alone doesn't touch the tower. The next AddGridBonus call
    // recalculates the stats with it.
    GlobalUpgrades::Instance().Turret.HealthMultiplier = 2;
    tower.AddGridBonus(1);
    // The new bonus replaces the old one: (347 + 347) × 2 = 1388. Adding both would give (347 +
    // 694) × 2 = 2082. Half of 1388 is 694, so the health equals the former maximum.
    EXPECT_EQ(tower.GetMaxHealth(), 2 * bonusHealth) << "an initialised tower takes the bonus at once";
    EXPECT_EQ(tower.GetCurrentHealth(), bonusHealth);
}

// A timer value before the call and the one expected after it, in seconds. Zero or less means the
// tower is ready to fire.
struct TimerCase {
    const char* name;
    bool isTimeStopped;
    float timer;
    float expected;
};

class ResetAttackTimerTest : public TowerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(ResetAttackTimerTest, OnlyAReadyTowerWaitsAFullPeriodWhenTimeStops) {
    auto& turret = dynamic_cast<Turret&>(StartedTower(10));
    // Two attacks per second make a full period of 0.5 seconds, the value expected in the two
    // ready cases.
    turret.AttackSpeed = 2;
    World().Get<AttackTimerStateComponent>(turret.GetChildEntity()).Value = GetParam().timer;
    turret.ResetAttackTimer(GetParam().isTimeStopped);
    EXPECT_FLOAT_EQ(World().Get<AttackTimerStateComponent>(turret.GetChildEntity()).Value, GetParam().expected);
}

// A timer above zero is left to run, one at zero or below becomes a full period, and nothing
// changes when time runs again. The case at exactly 0 pins the boundary.
INSTANTIATE_TEST_SUITE_P(Cases, ResetAttackTimerTest,
                         ::testing::Values(TimerCase{"StillReloading", true, 0.05f, 0.05f},
                                           TimerCase{"Ready", true, -0.2f, 0.5f},
                                           TimerCase{"ReadyAtZero", true, 0, 0.5f},
                                           TimerCase{"TimeRunsAgain", false, -0.2f, -0.2f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TowerHealthTest, AWallHasNoTimerToReset) {
    Tower& wall = StartedTower(0);
    // The call must do nothing on a wall, and above all not add the timer component it didn't
    // find.
    wall.ResetAttackTimer(true);
    EXPECT_FALSE(World().Has<AttackTimerStateComponent>(wall.GetChildEntity()));
}

// A tower with a wrench icon of its own material, hidden at first as the templates build it.
std::shared_ptr<engine::Material> AddWrench(Tower& tower) {
    engine::SceneObject& icon = engine::CreateObject("WrenchIcon", &tower.Object());
    // A material for each tower, because the tests read texture and scroll offset from it and
    // shared ones would overwrite each other.
    auto material = std::make_shared<engine::Material>("SpriteSheet");
    auto& renderer = icon.AddComponent<engine::MeshRenderer>(engine::MakeQuad(1, 1), material);
    icon.SetActive(false);
    auto& view = tower.Object().AddComponent<TowerHealthView>();
    view.SetIcon(icon.GetRef(), engine::RefTo(renderer));
    view.SetTower(engine::RefTo(tower));
    // The order is green, yellow, red, from light to heavy damage.
    view.SetWrenchTextures({"wrench_green", "wrench_yellow", "wrench_red"});
    return material;
}

TEST_F(TowerHealthTest, AWrenchThatAppearsLateScrollsInStepWithOneShownAllAlong) {
    Tower& early = InitializedTower(0);
    Tower& late = InitializedTower(1);
    const auto earlyWrench = AddWrench(early);
    const auto lateWrench = AddWrench(late);
    const auto offset = [](const engine::Material& material) {
        // A missing property reads as -1, so the check for an offset above zero fails if the view
        // never wrote one.
        return material.Properties().GetVector("_MainTex_UV").value_or(glm::vec4(-1)).w;
    };
    // Half health shows the yellow wrench, which then scrolls for ten frames, or half a second,
    // before the other one appears.
    early.SetCurrentHealthPercent(0.5f);
    Frames(10, 0.05f);
    EXPECT_EQ(earlyWrench->TextureName(), "wrench_yellow");
    EXPECT_GT(offset(*earlyWrench), 0.0f) << "the shown wrench scrolls";

    late.SetCurrentHealthPercent(0.1f);
    Frames(1, 0.05f);
    EXPECT_EQ(lateWrench->TextureName(), "wrench_red");
    // Exact equality holds only if the offset comes from a clock common to both wrenches. Counting
    // from the moment of appearance would leave the late one half a second behind.
    EXPECT_EQ(offset(*lateWrench), offset(*earlyWrench)) << "current in the frame it appears";
}

TEST_F(TowerHealthTest, TheWrenchFollowsHitsRepairsAndANewMaximum) {
    Tower& wall = InitializedTower(0);
    const auto wrench = AddWrench(wall);
    // The fixture has no damage queue, so this test adds one to the managers' object.
    DamageQueue& damage = m_towerManager->Object().AddComponent<DamageQueue>();
    const auto& view = *wall.Object().GetComponent<TowerHealthView>();
    Frames(1);
    EXPECT_EQ(view.ShownIcon(), IconType::None);

    // Integer division rounds the damage down, so half or slightly more of the health is left,
    // inside the yellow range.
    damage.Queue().push({wall.GetChildEntity(), wall.GetMaxHealth() / 2});
    Frames(2);
    EXPECT_EQ(view.ShownIcon(), IconType::Yellow) << "a hit of the damage queue";
    EXPECT_EQ(wrench->TextureName(), "wrench_yellow");

    // The maximum must be at least 10 here: a quotient of zero would mean full health and hide the
    // wrench.
    wall.SetCurrentHealth(wall.GetMaxHealth() / 10);
    Frames(1);
    EXPECT_EQ(view.ShownIcon(), IconType::Red) << "a health set directly";

    // The health doesn't change here, so the view must also notice that its icon was hidden and
    // not just wait for a new health value.
    wall.Object().GetComponent<TowerHealthView>()->DisableWrench();
    Frames(1);
    EXPECT_EQ(view.ShownIcon(), IconType::Red) << "a hidden wrench comes back on its next frame";

    // Lowering the maximum to the current health makes the fraction 1 without touching the health,
    // so the view has to watch both numbers.
    wall.MaxHp = wall.GetCurrentHealth();
    Frames(1);
    EXPECT_EQ(view.ShownIcon(), IconType::None) << "new stats with the same health";
}

// The pairs sit on either side of each limit. A limit belongs to the healthier colour, so 0.2 is
// already yellow and 0.6 already green, and the icon disappears only at full health.
TEST(TowerHealthViewTest, TheWrenchColourFollowsTheHealthLeft) {
    const std::pair<float, IconType> cases[] = {{0, IconType::Red},        {0.19f, IconType::Red},
                                                {0.2f, IconType::Yellow},  {0.59f, IconType::Yellow},
                                                {0.6f, IconType::Green},   {0.99f, IconType::Green},
                                                {1.0f, IconType::None}};
    for (const auto& [fraction, icon] : cases) {
        EXPECT_EQ(TowerHealthView::IconForHealth(fraction), icon) << fraction;
    }
}

} // namespace
} // namespace bridgehold

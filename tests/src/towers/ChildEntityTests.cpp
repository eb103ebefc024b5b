/*
 * Checks the link between a tower object and its child entity in the combat world: creation,
 * relinking, carrying, refreshing and the end of the world that holds it. The tests start a tower
 * through the fixture, take its child entity and read the components directly. Stats, key and
 * position flow from the tower to the entity, while health and the running attack timer live on
 * the entity and must survive a refresh.
 */
#include "src/combat/CombatExceptions.h"
#include "src/towers/TowerEntityManager.h"
#include "src/towers/TurretEntityManager.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "tests/src/towers/TowerFixture.h"

#include <gtest/gtest.h>

namespace bridgehold {
namespace {

using testing::TowerTest;
using ChildEntityTest = TowerTest;
using engine::ecs::Entity;

// The parameter says whether the orphan is enabled, since a disabled entity must be cleaned up
// too.
class OrphanTest : public TowerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OrphanTest, AChildEntityWithoutTowerIsDestroyedByTheNextParentingPass) {
    const bool enabled = GetParam();
    const Entity orphan = World().Create(World().GetArchetype<ParentComponent, Position>());
    // No tower has been instantiated in this test, so the parent key 7 leads nowhere.
    World().Set(orphan, ParentComponent{7});
    World().SetEnabled(orphan, enabled);
    Frames(1);
    EXPECT_FALSE(World().Exists(orphan));
}

INSTANTIATE_TEST_SUITE_P(EnabledAndDisabled, OrphanTest, ::testing::Bool());

TEST_F(ChildEntityTest, SettingTheChildEntityAgainRelinksTheSameEntity) {
    Tower& tower = StartedTower(10);
    const Entity child = tower.GetChildEntity();
    // Counted before relinking: an equal count afterwards proves that no second entity was made.
    const std::size_t entities = World().EntityCount();
    tower.SetKey(5);
    tower.GetTransform().SetPosition({1, 0, 4});
    // The new key and position are set first, because this call copies them to the entity. No
    // frame runs before the checks, so the copy must happen at once.
    tower.SetChildEntity();
    EXPECT_EQ(tower.GetChildEntity(), child);
    EXPECT_EQ(World().EntityCount(), entities);
    EXPECT_EQ(World().Get<ParentComponent>(child).ParentId, 5);
    EXPECT_EQ(World().Get<Position>(child).Value, glm::vec3(1, 0, 4));
}

TEST_F(ChildEntityTest, ACarriedTowersEntityLosesItsTargetAndStillFollowsIt) {
    Tower& tower = StartedTower(10);
    const Entity child = tower.GetChildEntity();
    // A bare new entity serves as the target.
    World().Add(child, HasTargetComponent{World().Create()});
    tower.DisableChild();
    EXPECT_FALSE(tower.HasTarget());
    EXPECT_FALSE(World().IsEnabled(child));
    tower.GetTransform().SetPosition({2, 1, -3});
    // The entity is disabled at this point, so the pass that copies positions has to include
    // disabled entities.
    Frames(1);
    EXPECT_EQ(World().Get<Position>(child).Value, glm::vec3(2, 1, -3));
    tower.EnableChild();
    EXPECT_TRUE(World().IsEnabled(child));
}

TEST_F(ChildEntityTest, AWallsEntityHasExactlyItsFourComponents) {
    Tower& wall = StartedTower(4);
    // An archetype stands for an exact set of components. A fifth component would put the wall's
    // entity in another archetype and leave this one empty.
    engine::ecs::Archetype& wallOnly = World().GetArchetype<WallEntity, ParentComponent, Position, HealthComponent>();
    ASSERT_EQ(wallOnly.Size(), 1u);
    EXPECT_EQ(wallOnly.Entities()[0], wall.GetChildEntity());
    EXPECT_EQ(World().Get<HealthComponent>(wall.GetChildEntity()).Value, wall.GetMaxHealth());
    EXPECT_EQ(World().Get<ParentComponent>(wall.GetChildEntity()).ParentId, wall.GetKey());
}

// One attacking kind, with the delay in seconds that its timer must hold before the first shot.
struct AttackEntityCase {
    const char* name;
    int id;
    float firstShotDelay;
};

class AttackEntityTest : public TowerTest, public ::testing::WithParamInterface<AttackEntityCase> {};

TEST_P(AttackEntityTest, StartsFromTheTowersStats) {
    // The starting values, before any system has run down a timer.
    World().Simulation().SetEnabled(false);
    // A reference cast, so an id that isn't an attacking tower would throw here.
    const auto& tower = dynamic_cast<AttackingTower&>(StartedTower(GetParam().id));
    const Entity child = tower.GetChildEntity();
    EXPECT_EQ(World().Get<HealthComponent>(child).Value, tower.GetMaxHealth());
    EXPECT_EQ(World().Get<AttackDamageComponent>(child).Value, tower.AttackDamage);
    EXPECT_FLOAT_EQ(World().Get<AttackRangeComponent>(child).MaxRange, tower.RangeMax);
    EXPECT_FLOAT_EQ(World().Get<AttackTimerStateComponent>(child).Value, GetParam().firstShotDelay);
    // AttackSpeed counts attacks per second, so the period is its reciprocal: a speed of 4 gives
    // 0.25 seconds.
    EXPECT_FLOAT_EQ(World().Get<AttackTimerOriginalComponent>(child).OriginalValue, 1 / tower.AttackSpeed);
    EXPECT_EQ(World().Get<TargetPositionComponent>(child).Value, glm::vec3(0));
    // Comparing each tag with the type checks absence as well as presence, so a turret's entity
    // may not also carry the mortar or tesla tag.
    EXPECT_EQ(World().Has<TurretEntity>(child), tower.Type == TowerType::Turret);
    EXPECT_EQ(World().Has<MortarEntity>(child), tower.Type == TowerType::Mortar);
    EXPECT_EQ(World().Has<TeslaEntity>(child), tower.Type == TowerType::Tesla);
    // The pointer cast yields null for the other kinds, which skips the check of a component they
    // aren't expected to have.
    if (const auto* mortar = dynamic_cast<const Mortar*>(&tower)) {
        EXPECT_FLOAT_EQ(World().Get<AttackRadiusComponent>(child).Value, mortar->AttackRadius);
    }
    if (const auto* tesla = dynamic_cast<const Tesla*>(&tower)) {
        EXPECT_EQ(World().Get<TeslaAttackComponent>(child).AttackCount, tesla->AttackCount);
        EXPECT_FLOAT_EQ(World().Get<TeslaAttackComponent>(child).AttackTransitionMaxRange, tesla->AttackTransitionMaxRange);
    }
}

// The mortar waits a full second before its first shot, the other two a tenth.
INSTANTIATE_TEST_SUITE_P(Kinds, AttackEntityTest,
                         ::testing::Values(AttackEntityCase{"Turret", 12, 0.1f}, AttackEntityCase{"Mortar", 22, 1.0f},
                                           AttackEntityCase{"Tesla", 32, 0.1f}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ChildEntityTest, RefreshingLeavesHealthAndTheRunningTimerAlone) {
    auto& tesla = dynamic_cast<Tesla&>(StartedTower(35));
    const Entity child = tesla.GetChildEntity();
    // Health and timer get values unlike their starting ones, so a refresh that reset them would
    // show.
    World().Get<HealthComponent>(child).Value = 3;
    World().Get<AttackTimerStateComponent>(child).Value = 0.7f;
    tesla.AttackDamage = 99;
    tesla.AttackSpeed = 4;
    tesla.RangeMax = 12;
    tesla.AttackCount = 8;
    // The changed fields reach the entity through this call. No frame runs in between.
    tesla.RefreshEntity();
    EXPECT_EQ(World().Get<AttackDamageComponent>(child).Value, 99);
    EXPECT_FLOAT_EQ(World().Get<AttackTimerOriginalComponent>(child).OriginalValue, 0.25f);
    EXPECT_FLOAT_EQ(World().Get<AttackRangeComponent>(child).MaxRange, 12);
    EXPECT_EQ(World().Get<TeslaAttackComponent>(child).AttackCount, 8);
    EXPECT_EQ(World().Get<HealthComponent>(child).Value, 3);
    EXPECT_FLOAT_EQ(World().Get<AttackTimerStateComponent>(child).Value, 0.7f);
}

TEST_F(ChildEntityTest, AnEntityBridgeServesItsOwnKindOnly) {
    Tower& wall = StartedTower(0);
    TurretEntityManager turrets;
    // The wall has a complete entity of its own, so what is refused here is the kind of tower.
    EXPECT_THROW(turrets.CreateEntity(wall.GetChildEntity(), wall), WrongTowerKindException);
}

TEST_F(ChildEntityTest, TheWorldGoesWithItsOwner) {
    Tower& tower = StartedTower(10);
    // This object owns the combat world and the tower manager, so m_towerManager must not be used
    // from here on. The tower is a separate object and lives on.
    engine::Destroy(*m_engine.FindObject("Managers"));
    // FindWorld reports a missing world as null, while GetWorld throws. Code that may run after
    // the world is gone needs the first.
    EXPECT_EQ(CombatWorld::FindWorld(), nullptr);
    EXPECT_THROW(CombatWorld::GetWorld(), CombatWorldMissingException);
    EXPECT_EQ(tower.GetCurrentHealth(), tower.GetMaxHealth()) << "health reads fall back without a world";
    // The surviving tower has to get through its updates without a world.
    Frames(2);
}

} // namespace
} // namespace bridgehold

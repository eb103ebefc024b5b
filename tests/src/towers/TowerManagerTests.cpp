/*
 * Exercises the tower manager's bookkeeping: which key a new tower gets, what disappears when a
 * tower is destroyed, and what comes of merging two. The tests build towers through the fixture or
 * the manager, act on them, and look up the result by key, object or child entity. Frames are
 * stepped where an effect is deferred, such as the end of a merge clip. A second fixture repeats a
 * merge with its clips playing.
 */
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/damage/DamageQueue.h"
#include "src/towers/TowerExceptions.h"
#include "tests/src/towers/TowerFixture.h"

#include <gmock/gmock.h>

#include <vector>

namespace bridgehold {
namespace {

using testing::TowerTest;
using TowerManagerTest = TowerTest;

TEST_F(TowerManagerTest, KeysAreTheSmallestFreeFirst) {
    std::vector<Tower*> towers;
    for (int i = 0; i < 4; ++i) {
        towers.push_back(&m_towerManager->InstantiateTower(0, false));
        EXPECT_EQ(towers.back()->GetKey(), i);
    }
    // No frame runs before the next tower is made, so a key freed through the manager must be
    // reusable at once. The gap lies in the middle to tell the smallest free key, 2, from the next
    // unused one, 4.
    m_towerManager->DestroyTower(*towers[2], false, true);
    EXPECT_EQ(m_towerManager->GetActiveTower(2), nullptr);
    EXPECT_EQ(m_towerManager->InstantiateTower(0, false).GetKey(), 2) << "keys 0, 1, 3 in use";
    m_towerManager->DestroyTower(*towers[0], false, true);
    EXPECT_EQ(m_towerManager->InstantiateTower(0, false).GetKey(), 0);
    // Keys 0 to 3 are all held again by now, so numbering goes on at 4.
    EXPECT_EQ(m_towerManager->InstantiateTower(0, false).GetKey(), 4);
    EXPECT_EQ(m_towerManager->GetActiveTower(1), towers[1]);
}

TEST_F(TowerManagerTest, ATowerDestroyedAnotherWayKeepsItsKeyUntilItIsGone) {
    Tower& tower = StartedTower(10);
    const engine::ecs::Entity child = tower.GetChildEntity();
    // Destroying the object through the engine bypasses the manager. The lookup stops finding the
    // tower at once, but the key stays taken as long as the child entity lives.
    engine::Destroy(tower.Object());
    EXPECT_EQ(m_towerManager->GetActiveTower(0), nullptr);
    EXPECT_EQ(m_towerManager->InstantiateTower(10, false).GetKey(), 1)
        << "its child entity still carries key 0 in this frame";
    // The frame removes the child entity and so frees key 0; the second tower still holds key 1.
    Frames(1);
    EXPECT_FALSE(World().Exists(child));
    EXPECT_EQ(m_towerManager->InstantiateTower(10, false).GetKey(), 0);
}

TEST_F(TowerManagerTest, DestroyTowerTakesTheChildEntityAtOnce) {
    Tower& tower = StartedTower(20);
    const engine::ecs::Entity child = tower.GetChildEntity();
    ASSERT_TRUE(World().Exists(child));
    m_towerManager->DestroyTower(tower, false, true);
    EXPECT_FALSE(World().Exists(child));
    EXPECT_TRUE(tower.Object().IsDestroyed());
}

TEST_F(TowerManagerTest, OnlyADestructionWithAnimationIsAnnounced) {
    std::vector<glm::vec3> announced;
    const engine::Subscription announcing = m_towerManager->OnTowerDestroy.Subscribe([&](glm::vec3 position) { announced.push_back(position); });
    Tower& quiet = StartedTower(0);
    Tower& loud = StartedTower(0);
    loud.GetTransform().SetPosition({3, 0, -2});
    m_towerManager->DestroyTower(quiet, false, true);
    m_towerManager->DestroyTower(loud, true, true);
    m_towerManager->DestroyTower(loud, true, true);
    EXPECT_THAT(announced, ::testing::ElementsAre(glm::vec3(3, 0, -2))) << "a tower goes only once";
}

TEST_F(TowerManagerTest, ATowerWithoutHealthDestroysItselfWithAnimation) {
    int announced = 0;
    const engine::Subscription announcing = m_towerManager->OnTowerDestroy.Subscribe([&](glm::vec3) { ++announced; });
    Tower& tower = InitializedTower(10);
    const engine::ecs::Entity child = tower.GetChildEntity();
    // Three points more than the tower has, so the hit overshoots its health instead of ending
    // exactly at zero.
    m_towerManager->Object().AddComponent<DamageQueue>().Queue().push({child, tower.GetMaxHealth() + 3});
    Frames(1);
    EXPECT_EQ(announced, 0) << "the hit lands in the frame's fight, after the towers' turn";
    Frames(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(m_towerManager->GetActiveTower(0), nullptr);
    EXPECT_FALSE(World().Exists(child));
}

TEST_F(TowerManagerTest, MergeMakesTheNextIdOfTheSameType) {
    Tower& first = StartedTower(13);
    Tower& second = StartedTower(13);
    const engine::ecs::Entity firstChild = first.GetChildEntity();
    Tower* merged = m_towerManager->MergeTower(first, second);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->ID, 14);
    EXPECT_EQ(merged->Type, TowerType::Turret);
    // Health comes from template 14 and is not a sum of what the two old towers had.
    EXPECT_EQ(merged->GetMaxHealth(), m_towerManager->GetTemplate(14)->GetMaxHealth());
    EXPECT_TRUE(first.Object().IsDestroyed()) << "without visual effects the old towers go at once";
    EXPECT_TRUE(second.Object().IsDestroyed());
    EXPECT_FALSE(World().Exists(firstChild));
}

struct RefusedMerge {
    int first;
    int second;
};

class RefusedMergeTest : public TowerTest, public ::testing::WithParamInterface<RefusedMerge> {};

// Among the cases below, 13 and 14 are two levels of one type, while 3 and 13 are the same level
// of two types: sharing only the type or only the level is not enough. A refusal returns null and
// leaves both towers standing.
TEST_P(RefusedMergeTest, LeavesBothTowers) {
    Tower& first = m_towerManager->InstantiateTower(GetParam().first, false);
    Tower& second = m_towerManager->InstantiateTower(GetParam().second, false);
    EXPECT_EQ(m_towerManager->MergeTower(first, second), nullptr);
    EXPECT_FALSE(first.Object().IsDestroyed());
    EXPECT_FALSE(second.Object().IsDestroyed());
}

// 19 + 1 is the first mortar; 39 is the last template.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedMergeTest,
                         ::testing::Values(RefusedMerge{19, 19}, RefusedMerge{39, 39}, RefusedMerge{13, 14},
                                           RefusedMerge{3, 13}));

TEST_F(TowerManagerTest, InstantiatingAHoleOrAnUnknownIdFails) {
    // The ids tried lie just past the last template and just before the first.
    EXPECT_THROW(m_towerManager->InstantiateTower(kTemplateCount, false), TowerConfigurationException);
    EXPECT_THROW(m_towerManager->InstantiateTower(-1, false), TowerConfigurationException);
}

class AnimatedMergeTest : public TowerTest {
protected:
    // The argument turns on the visual effects that the tests above go without, so a merge has
    // clips to wait for.
    AnimatedMergeTest() : TowerTest(true) {}
};

TEST_F(AnimatedMergeTest, TheOldTowersGoWhenTheirMergeClipsEnd) {
    Tower& first = StartedTower(3);
    Tower& second = StartedTower(3);
    Tower* merged = m_towerManager->MergeTower(first, second);
    ASSERT_NE(merged, nullptr);
    EXPECT_FALSE(first.Object().IsDestroyed()) << "they stay for their clips";
    EXPECT_FALSE(first.Object().GetComponent<engine::Collider>()->IsActiveAndEnabled()) << "and can no longer be picked up";
    EXPECT_FALSE(second.Object().GetComponent<engine::Collider>()->IsActiveAndEnabled());
    // Entity and keys are read while the old towers still exist; the frames below outlast their
    // clips.
    const engine::ecs::Entity firstChild = first.GetChildEntity();
    const int firstKey = first.GetKey();
    const int secondKey = second.GetKey();
    Frames(30);
    EXPECT_EQ(m_towerManager->GetActiveTower(firstKey), nullptr);
    EXPECT_EQ(m_towerManager->GetActiveTower(secondKey), nullptr);
    EXPECT_FALSE(World().Exists(firstChild));
    // Both old keys find nothing by now, so the merged tower must have been given a key of its
    // own.
    EXPECT_EQ(m_towerManager->GetActiveTower(merged->GetKey()), merged);
    EXPECT_EQ(merged->Object().GetComponent<engine::Animator>()->CurrentStateName(), "Idle")
        << "the merged tower played its appearance and settled";
}

} // namespace
} // namespace bridgehold

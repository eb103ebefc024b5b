/*
 * Checks the crate cycle and its draw lists on a running game: a crate drops, its tower can be
 * picked up for a limited time, and the next drop is timed from the end of that window. The tests
 * move time forward in fixed steps and read the manager's state, and they also cover restoring
 * saved draw lists and resetting them.
 */
#include "src/crates/CrateDropManager.h"
#include "tests/src/game/GameFlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace bridgehold::testing {
namespace {

// The shipped crate tables and the game-flow fixture's crate manager.
class CrateDropTest : public GameFlowTest {
protected:
    static constexpr float kStep = 0.25f;

    // Adding 0.5 before the cast rounds to the nearest frame count, so 4 seconds become 16 frames
    // of 0.25.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    static bool AtBase(const std::vector<DrawData>& list) {
        return std::all_of(list.begin(), list.end(),
                           [](const DrawData& entry) { return entry.CurrentChance == entry.BaseChance; });
    }
};

TEST_F(CrateDropTest, ATowerLeftInTheCrateGoesAfterAMinuteAndTheNextDropComesAFullIntervalLater) {
    Seconds(CrateDropManager::FirstDropSeconds + 1);
    ASSERT_TRUE(m_crates->IsSpawned());
    ASSERT_NE(m_crates->TowerFromCrate(), nullptr);
    // The manager lets go of this tower later, so a reference that can be asked whether its object
    // is alive is kept instead of a raw pointer.
    const engine::Ref<Tower> tower = engine::RefTo(*m_crates->TowerFromCrate());
    EXPECT_EQ(m_grid->GetListOfTowers().size(), 0u) << "the crate's tower is not on the grid";

    Seconds(CrateDropManager::PickUpSeconds);
    EXPECT_FALSE(tower.IsAlive());
    EXPECT_TRUE(m_crates->IsSpawnReady());
    EXPECT_FALSE(m_crates->IsSpawned());
    // The tolerance leaves room for the time the new interval has already run since the window
    // closed.
    EXPECT_NEAR(m_crates->DropTimer(), m_crates->TimerOriginal(), 1.0f);
    EXPECT_FLOAT_EQ(m_crates->TimerOriginal(), 30) << "the shipped interval";
}

TEST_F(CrateDropTest, APickUpWindowThatEndsWithoutATowerStillLetsTheNextCrateCome) {
    // No tower comes of this type, so the window has to close and free the next drop without one.
    const int missingType = 9;
    m_crates->SpawnCrate(missingType, 9);
    Seconds(CrateDropManager::FirstDropSeconds + CrateDropManager::PickUpSeconds + 1);
    EXPECT_EQ(m_crates->TowerFromCrate(), nullptr);
    EXPECT_TRUE(m_crates->IsSpawnReady());
    EXPECT_FALSE(m_crates->IsSpawned());
}

TEST_F(CrateDropTest, SavedDrawListsComeBackWhenTheyFitAndAResetReturnsThemToBase) {
    std::vector<DrawData> types = m_crates->CrateTypeDrawList();
    ASSERT_EQ(types.size(), 4u);
    // The raised chance marks the list as different from base, so a restored list can be told from
    // an untouched one.
    types[0].CurrentChance += 0.5f;
    std::vector<DrawData> shorter(types.begin(), types.end() - 1);
    std::vector<DrawData> unknownType = types;
    unknownType[1].Value = 4;
    std::vector<DrawData> negative = types;
    negative[2].CurrentChance = -1;
    // The misfits have one entry too few, a changed value or a negative chance. Each also carries
    // the raised first chance, so finding the list at base shows that nothing of a rejected list
    // was taken over.
    for (const auto& misfit : {shorter, unknownType, negative}) {
        m_crates->SetCrateTypeDrawList(misfit);
        EXPECT_TRUE(AtBase(m_crates->CrateTypeDrawList()));
    }
    m_crates->SetCrateTypeDrawList(types);
    EXPECT_FLOAT_EQ(m_crates->CrateTypeDrawList()[0].CurrentChance, types[0].CurrentChance);

    std::vector<DrawData> levels = m_crates->LevelDrawList();
    levels[3].CurrentChance += 0.25f;
    m_crates->SetLevelDrawList(levels);
    m_crates->SpawnCrate(1, 0);
    // Four seconds are enough for the requested crate to arrive, so the reset has a tower to
    // remove as well as lists to restore.
    Seconds(4);
    ASSERT_NE(m_crates->TowerFromCrate(), nullptr);
    m_crates->ResetSpawn();
    EXPECT_TRUE(AtBase(m_crates->CrateTypeDrawList()));
    EXPECT_TRUE(AtBase(m_crates->LevelDrawList()));
    EXPECT_EQ(m_crates->TowerFromCrate(), nullptr);
    EXPECT_TRUE(m_crates->IsSpawnReady());
}

} // namespace
} // namespace bridgehold::testing

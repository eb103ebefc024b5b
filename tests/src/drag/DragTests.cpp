/*
 * Drags towers about with simulated fingers and checks where each tower ends up, what it pays and
 * which flags it keeps. The usual path is Placed to put towers on cells, Grab to lift one, MoveTo
 * to carry it, ReleaseAt to let go, and Frames to let things settle before cells, keys and wallet
 * are read. Hand, input and managers are shared through the fixture, so a loop over cases has to
 * clear the towers of the case before. KeysOnCells gives one entry per cell, with -1 for an empty
 * one. Checks made straight after ReleaseAt, with no Frames between, cover what the release itself
 * must do.
 */
#include "src/foundation/content/ContentImportManager.h"
#include "tests/src/drag/DragFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <optional>
#include <string>
#include <vector>

namespace bridgehold::testing {
namespace {

// Two towers of this id swap places, where two of kTurret merge into kTurret + 1.
constexpr int kTurretTop = 19;
constexpr int kMortar = 20;

TEST_F(DragTest, ATowerReleasedOverTheGridEndsOnACell) {
    struct Case {
        std::string name;
        std::vector<int> ids; // towers on cells 0, 1, … made in that order (key = place in the list)
        // Where the finger lets go: over a cell, or pointing past the ground after a cell.
        int releaseCell;
        bool pastTheGround;
        std::vector<int> keys;
        // Set only for a merge; it also lowers the expected tower count from ids.size() to one.
        std::optional<int> mergedId;
    };
    const std::vector<Case> cases{
        {"to a free cell", {kTurret}, 2, false, {-1, -1, 0, -1}, {}},
        {"back onto its own cell", {kTurret, kWall}, 0, false, {0, 1, -1, -1}, {}},
        {"onto an equal tower: merged", {kTurret, kTurret}, 1, false, {-1, 2, -1, -1}, kTurret + 1},
        {"onto another kind: swapped", {kTurret, kMortar}, 1, false, {1, 0, -1, -1}, {}},
        {"onto an equal tower of the last level: swapped", {kTurretTop, kTurretTop}, 1, false, {1, 0, -1, -1}, {}},
        {"pointing past the ground: where it was last carried", {kTurret}, 3, true, {-1, -1, -1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected keys count from 0 in each case, so no tower of the case before may still
        // hold one.
        for (Tower* tower : m_towerManager->GetActiveTowers()) {
            m_towerManager->DestroyTower(*tower, false, true);
        }
        Frames(1);
        // Placing in list order gives the tower on cell i the key i. In the merge case keys 0 and
        // 1 are both used up and the merged tower takes key 2, hence {-1, 2, -1, -1}.
        for (std::size_t cell = 0; cell < c.ids.size(); ++cell) {
            Placed(c.ids[cell], static_cast<int>(cell));
        }
        Grab(0);
        ASSERT_TRUE(m_hand->IsActive());
        MoveTo(OnCell(c.releaseCell));
        // The tower has already been carried over releaseCell by MoveTo. In the last case the
        // finger then lifts where there is no ground, and the tower must still land on cell 3.
        ReleaseAt(c.pastTheGround ? Screen(Nowhere) : OnCell(c.releaseCell));
        Frames(30);

        EXPECT_FALSE(m_hand->IsActive());
        EXPECT_EQ(KeysOnCells(), c.keys);
        EXPECT_EQ(m_towerManager->GetActiveTowers().size(), c.mergedId ? 1u : c.ids.size()) << "no tower left off the grid";
        if (c.mergedId) {
            EXPECT_EQ(Cell(c.releaseCell).Tower()->ID, *c.mergedId);
            EXPECT_EQ(m_towerManager->GetActiveTower(1), nullptr) << "the other tower's key is free again";
        }
        // Wherever a tower landed, it must sit exactly on its cell, with no rest of the slide
        // left, and have its child entity, switched off during the carry, enabled again. This
        // covers the partner of a swap as well as the carried tower.
        for (int cell = 0; cell < 4; ++cell) {
            if (const Tower* tower = Cell(cell).Tower()) {
                EXPECT_EQ(tower->GetTransform().Position(), Cell(cell).GetTransform().Position());
                EXPECT_TRUE(World().IsEnabled(tower->GetChildEntity())) << "it fights again";
            }
        }
    }
}

TEST_F(DragTest, TheCarriedTowerFollowsItsFingerInTheSameFrameAndLightsWhatItCanGoTo) {
    Tower& carried = Placed(kTurret, 0);
    Placed(kTurret, 2);
    Placed(kMortar, 3);
    Grab(0);
    // The light marks merge partners, not all legal drops: cell 2 holds an equal tower, while the
    // free cell 1, the mortar on cell 3 and the tower's own cell stay dark, though a tower may be
    // dropped there too.
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(1) || Lit(3) || Lit(0));
    EXPECT_TRUE(m_shredderHighlight->IsPlaying());
    EXPECT_FALSE(World().IsEnabled(carried.GetChildEntity())) << "a carried tower cannot fight";
    EXPECT_TRUE(Cell(0).IsEmpty());

    // The position is read right after MoveTo with no further Frames, so a tower trailing its
    // finger would fail. For the ground point (5, 0, -3) it must be at x 5 and z -3, raised by the
    // hand's distance from the ground.
    for (const glm::vec3 ground : {glm::vec3{1, 0, 2}, glm::vec3{5, 0, -3}, glm::vec3{-2, 0, 4}}) {
        MoveTo(Screen(ground));
        const glm::vec3 at = carried.GetTransform().Position();
        EXPECT_NEAR(at.x, ground.x, 1e-3f);
        EXPECT_NEAR(at.z, ground.z, 1e-3f);
        EXPECT_NEAR(at.y, m_hand->m_distanceFromGround, 1e-3f);
    }
    ReleaseAt(OnCell(1));
    EXPECT_FALSE(Lit(2));
    EXPECT_FALSE(m_shredderHighlight->IsPlaying());
}

TEST_F(DragTest, ASecondFingerNeitherTakesNorDropsTheTower) {
    Tower& carried = Placed(kTurret, 0);
    Placed(kWall, 1);
    Grab(0);
    // The second argument is the finger: finger 1 presses on the wall while the first finger holds
    // the turret. Calls without it act for the finger that carries.
    m_input.Down(OnCell(1), 1);
    Frames(1);
    EXPECT_EQ(m_towerManager->GetActiveTowers().size(), 2u);
    EXPECT_EQ(Cell(1).Tower()->ID, kWall) << "the second tower stays";
    m_input.Up(OnCell(1), 1);
    MoveTo(OnCell(3));
    EXPECT_TRUE(m_hand->IsActive()) << "another finger's lift lets nothing go";
    // The lift and the new press come with no frame between them, so the hand meets both at once.
    // The tower has to land on cell 3, where the finger lifted, and not on cell 2, where it came
    // down again.
    m_input.Up(OnCell(3));
    // The same finger down again before the next frame has let the tower go all the same.
    m_input.Down(OnCell(2));
    Frames(30);
    EXPECT_FALSE(m_hand->IsActive());
    EXPECT_EQ(Cell(3).Tower(), &carried);
}

TEST_F(DragTest, TheShredderPaysMinutesOfIncomeUnlessTheTowerIsTheLastThatFights) {
    struct Case {
        std::string name;
        int companion;
        bool shredded;
    };
    const float minutes = ContentImportManager::Instance().GetDataFloat("Levels", "0", "ShredderCash");
    // The companion decides the outcome: with a second turret something can still fight after the
    // sale, with a wall nothing could, so the shredder refuses.
    for (const Case& c : {Case{"another turret stays", kTurret, true}, Case{"only a wall would stay", kWall, false}}) {
        SCOPED_TRACE(c.name);
        for (Tower* tower : m_towerManager->GetActiveTowers()) {
            m_towerManager->DestroyTower(*tower, false, true);
        }
        Frames(1);
        Tower& sold = Placed(kTurret, 0);
        Placed(c.companion, 1);
        // The towers need these frames to count in the income; the payout check means nothing at a
        // rate of zero, which ASSERT_GT rules out.
        Frames(2);
        Grab(0);
        // Wallet and rate are read after the grab, so the expected payout rests on the rate in
        // force while the tower is in the hand.
        const double gold = m_wallet->Gold().Value();
        const double goldPerSecond = m_income->GoldPerSecond().Value();
        ASSERT_GT(goldPerSecond, 0);
        ReleaseAt(Screen(ShredderPosition));
        // Read before the long run of frames below: the gold is due on the release, not when the
        // tower has finished sliding.
        const double paid = m_wallet->Gold().Value() - gold;
        if (c.shredded) {
            // Sold, it slides into the shredder out of every finger's reach.
            m_input.Down(Screen(sold.GetTransform().Position()));
            Frames(1);
            EXPECT_FALSE(m_hand->IsActive());
            m_input.Up(Screen(sold.GetTransform().Position()));
        }
        Frames(90);

        EXPECT_FALSE(m_hand->IsActive());
        EXPECT_FALSE(m_shredderHighlight->IsPlaying());
        if (c.shredded) {
            // With 2 minutes in the table and 5 gold per second, for example, the sale would pay 2
            // * 60 * 5 = 600.
            EXPECT_NEAR(paid, minutes * 60 * goldPerSecond, 1e-6);
            EXPECT_EQ(m_towerManager->GetActiveTowers().size(), 1u);
            EXPECT_EQ(KeysOnCells(), (std::vector<int>{-1, 1, -1, -1}));
        } else {
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(KeysOnCells(), (std::vector<int>{-1, 1, 0, -1})) << "back on the free cell nearest the shredder";
            EXPECT_TRUE(World().IsEnabled(sold.GetChildEntity()));
        }
    }
}

TEST_F(DragTest, TheCrateFlagsApplyToTheCratesTowerAlone) {
    // A full grid: the crate's tower can only merge, so it stays switched off when it is not.
    for (int cell = 0; cell < 4; ++cell) {
        Placed(kTurret, cell);
    }
    // Started but put on no cell, so the four turrets on the grid keep keys and cells of their
    // own.
    Tower& fromCrate = InitializedTower(kTurret);
    fromCrate.GetTransform().SetPosition(CrateSpawnPosition);
    int settled = 0;
    const engine::Subscription settling = m_hand->OnCrateTowerSettled.Subscribe([&settled] { ++settled; });
    m_hand->SetTowerFromCrate(engine::RefTo(fromCrate));

    m_input.Down(Screen(fromCrate.GetTransform().Position()));
    Frames(1);
    ASSERT_TRUE(m_hand->IsPickedFromCrate());
    // Let go over the crate and not over a cell, the tower goes back to its spawn position and
    // stays inert.
    ReleaseAt(Screen(CrateSpawnPosition));
    Frames(30);
    EXPECT_EQ(fromCrate.GetTransform().Position(), CrateSpawnPosition);
    EXPECT_FALSE(World().IsEnabled(fromCrate.GetChildEntity())) << "still in the crate";
    EXPECT_EQ(settled, 0);

    // The next tower is an ordinary one: it must not stay inert.
    Grab(0);
    ReleaseAt(OnCell(0));
    Frames(30);
    EXPECT_TRUE(World().IsEnabled(Cell(0).Tower()->GetChildEntity()));

    // Refused by the shredder (only walls would stay), the crate's tower is still the crate's.
    for (int cell = 0; cell < 4; ++cell) {
        // Walls take the turrets' places for two reasons: the crate's turret would be the last
        // fighter, so the shredder refuses it, and the grid stays full, so no free cell can take
        // it in.
        m_towerManager->DestroyTower(*Cell(cell).Tower(), false, true);
        Placed(kWall, cell);
    }
    m_input.Down(Screen(CrateSpawnPosition));
    Frames(1);
    ReleaseAt(Screen(ShredderPosition));
    Frames(30);
    EXPECT_FALSE(fromCrate.IsDestroyed());
    EXPECT_FALSE(World().IsEnabled(fromCrate.GetChildEntity())) << "back in the crate";
    EXPECT_EQ(settled, 0) << "a refused shred leaves the crate as it is";

    // Put on a free cell, it has found its place.
    m_towerManager->DestroyTower(*Cell(0).Tower(), false, true);
    m_input.Down(Screen(CrateSpawnPosition));
    Frames(1);
    ReleaseAt(OnCell(0));
    Frames(30);
    EXPECT_EQ(Cell(0).Tower(), &fromCrate);
    EXPECT_TRUE(World().IsEnabled(fromCrate.GetChildEntity()));
    // Both returns to the crate left the count at 0; the drop on a cell is what raises it, and
    // once only.
    EXPECT_EQ(settled, 1);
}

TEST_F(DragTest, ATowerBlocksTheLanesOnlyWhereItStands) {
    // Looks up the quadrant that the cell's world position hashes to; anything registered there
    // counts as blocking.
    const auto blocked = [this](int cell) {
        return !QuadrantGrid::Instance()->IsEmpty(QuadrantGrid::GetHashKeyFromPosition(Cell(cell).GetTransform().Position()));
    };
    Tower& tower = Placed(kTurret, 0);
    ASSERT_TRUE(blocked(0));
    Grab(0);
    EXPECT_FALSE(blocked(0)) << "a carried tower stands in nobody's way";
    ReleaseAt(OnCell(3));
    EXPECT_TRUE(blocked(3));

    tower.SetDissolveMaterial(std::make_shared<engine::Material>(engine::ShaderNames::kLit));
    m_grid->DissolveAllObjectOnGrid();
    // No frame runs between the call and this check, so the quadrant must be freed within
    // DissolveAllObjectOnGrid and not when the dissolve ends.
    EXPECT_FALSE(blocked(3)) << "a dissolving tower frees its lanes at once";
}

TEST_F(DragTest, ALostWaveTakesOnlyTheTowerStillInTheHand) {
    Tower& placed = Placed(kTurret, 0);
    Grab(0);
    // The hand has held this tower and let it go, so a leftover reference to it would make the
    // lost wave take the wrong one.
    ReleaseAt(OnCell(1));
    Frames(30);
    // Held weakly: the lost wave frees it.
    const engine::Ref<Tower> carried = engine::RefTo(Placed(kMortar, 2));
    Grab(2);
    m_hand->OnWaveLost();
    Frames(2);
    EXPECT_FALSE(placed.IsDestroyed()) << "the tower dropped last stands on the grid";
    EXPECT_EQ(carried.Get(), nullptr);
    EXPECT_FALSE(m_hand->IsActive());
}

TEST_F(DragTest, TheGameIsNotLostWhileTheLastTowerIsInTheHand) {
    Tower& last = Placed(kTurret, 0);
    m_waves->StartNext();
    // Lifting the only tower empties its cell, so the check below runs with no tower standing on
    // the grid at all.
    Grab(0);
    m_gameplay->CheckEndOfGameCondition(true);
    EXPECT_FALSE(m_gameplay->IsGameLost());
    ReleaseAt(OnCell(0));
    EXPECT_EQ(Cell(0).Tower(), &last);
}

TEST_F(DragTest, ASaveTakenWhileCarryingKeepsTheTowerOnTheCellItWasLiftedFrom) {
    Placed(kWall, 0);
    Placed(kMortar, 2);
    Grab(2);
    MoveTo(OnCell(3));
    SaveUtility::Instance().Save();
    const Json save = ReadSave();
    // The list goes by cell, with -1 for none. The finger is over cell 3, yet the mortar is saved
    // in entry 2, where it was lifted; its health is found under the same index.
    EXPECT_EQ(save["TowersOnGrid"], Json({kWall, -1, kMortar, -1}));
    EXPECT_EQ(save["TowersHealth"][2], 1.0);
}

} // namespace
} // namespace bridgehold::testing

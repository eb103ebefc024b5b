#include "engine/core/Application.h"
#include "src/economy/OfflineManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "tests/src/economy/IncomeFixture.h"

#include <chrono>

namespace bridgehold {
namespace {

using std::chrono::seconds;

class OfflineIncomeTest : public testing::IncomeTest {
protected:
    OfflineIncomeTest() {
        m_offline = &m_engine.CreateObject("Offline").AddComponent<OfflineManager>();
        Frames(1);
    }

    IdleIncome AwayFor(seconds away, double goldPerSecond) {
        m_income->SetGoldPerSecond(Gold(goldPerSecond));
        m_offline->SetAwaySince(engine::Application::Now() - away);
        return m_offline->CalculateIdleIncome();
    }

    OfflineManager* m_offline = nullptr;
};

// The cap of the shipped table is two hours.
TEST_F(OfflineIncomeTest, TheTimeAwayIsPaidCappedAtTheGoldPerSecondWithAFloorOfOne) {
    ASSERT_EQ(m_offline->MaxIdleTimeInSeconds(), 7200);
    struct Case {
        seconds away;
        double goldPerSecond;
        float multiplier;
        double gold;
        double spanSeconds;
    };
    const Case cases[] = {
        {seconds(3 * 3600), 2, 1, 7200 * 2, 3 * 3600},  // capped; the span stays whole
        {seconds(600), 0, 1, 600, 600},                  // an empty grid still earns 1 a second
        {seconds(600), 0.5, 1, 600, 600},
        {seconds(600), 10, 1.5f, 9000, 600},             // the prestige multiplier
        {seconds(-3600), 10, 1, 0, 0},                   // the clock went back: nothing, never less
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away.count());
        GlobalUpgrades::Instance().OfflineIncomeMultiplier = c.multiplier;
        const IdleIncome income = AwayFor(c.away, c.goldPerSecond);
        EXPECT_NEAR(income.GoldIncome.Value(), c.gold, 0.01 * c.goldPerSecond + 0.01);
        EXPECT_NEAR(income.IncomeTimeSpan.count(), c.spanSeconds, 0.01);
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "the clock went back"));
}

// Time away runs from the focus lost, an offer on screen keeps running through another absence,
// and a taken income is gone.
TEST_F(OfflineIncomeTest, TimeAwayRunsFromTheFocusLostUntilTheIncomeIsTaken) {
    int taken = 0;
    m_offline->Keep(m_offline->OnIdleIncomeTaken.Subscribe([&taken] { ++taken; }));
    EXPECT_EQ(m_offline->GetGold(), Gold()) << "a new game is owed nothing";

    engine::Application::SetFocus(false);
    engine::Application::AdvanceWallClock(300);
    engine::Application::SetFocus(true);
    EXPECT_NEAR(m_offline->GetTime().count(), 300, 0.01);

    m_offline->MarkTaken();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(m_offline->GetTime().count(), 0);
    EXPECT_EQ(m_offline->GetGold(), Gold());
}

} // namespace
} // namespace bridgehold

/*
 * Checks how the free-cash strips take in saved progress, both one strip at a time through
 * LoadState and all together through the manager's lists. A strip's state follows from its step
 * and its optional cooldown, and the manager keeps steps and cooldowns in two lists with one entry
 * per strip. The strips are built by hand and pushed into the manager, so the order of the Strip
 * calls is the order of the saved entries.
 */
#include "engine/core/Application.h"
#include "src/economy/FreeCashView.h"
#include "src/economy/PremiumShopManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <chrono>

namespace bridgehold {
namespace {

using std::chrono::minutes;

// A shop manager with the two strips of the shipped table: four gold segments, three premium.
class FreeCashTest : public engine::testing::EngineTest {
protected:
    FreeCashTest() {
        m_manager = &m_engine.CreateObject("PremiumShopManager").AddComponent<PremiumShopManager>();
        // First in, so the cash strip is entry 0 of the saved lists and the premium strip entry 1.
        m_cash = &Strip(FreeCashType::FreeCash, 4);
        m_premium = &Strip(FreeCashType::FreePremium, 3);
        Frames(1);
    }

    FreeCashView& Strip(FreeCashType type, int segments) {
        engine::SceneObject& object = m_engine.CreateObject(NameOf(type));
        auto& strip = object.AddComponent<FreeCashView>();
        strip.m_type = type;
        // With four segments, steps 0 to 3 are segments and step 4 means past the last, which is
        // valid only with a cooldown.
        strip.m_segments.resize(static_cast<std::size_t>(segments));
        m_manager->m_freeCashes.push_back(engine::RefTo(strip));
        return strip;
    }

    PremiumShopManager* m_manager = nullptr;
    FreeCashView* m_cash = nullptr;
    FreeCashView* m_premium = nullptr;
};

// Hostile saves are kept within what a strip can be: never before its first segment, never stuck
// past its last without a cooldown, never resting longer than its own cooldown.
TEST_F(FreeCashTest, SavedStepsAndCooldownsAreHeldToWhatAStripCanBe) {
    const auto now = engine::Application::Now();
    const int cooldown = m_cash->Minutes();
    ASSERT_GT(cooldown, 0);
    struct Case {
        int step;
        std::optional<engine::Application::WallClock> countdown;
        int expectedStep;
        FreeCashView::State state;
        std::optional<minutes> expectedCooldownAtMost;
    };
    // Step -3 rises to 0, and 99 without a cooldown falls to 3, the last of four segments. Step 4
    // is kept when a cooldown comes with it, and a cooldown a thousand times too long is cut to
    // the strip's own length.
    const Case cases[] = {
        {-3, std::nullopt, 0, FreeCashView::State::FreeCollect, std::nullopt},
        {2, std::nullopt, 2, FreeCashView::State::WatchAd, std::nullopt},
        {99, std::nullopt, 3, FreeCashView::State::WatchAd, std::nullopt},
        {4, now + minutes(10), 4, FreeCashView::State::Wait, minutes(10)},
        {4, now + minutes(cooldown * 1000), 4, FreeCashView::State::Wait, minutes(cooldown)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        m_cash->LoadState(c.step, c.countdown);
        EXPECT_EQ(m_cash->CurrentSegment(), c.expectedStep);
        EXPECT_EQ(m_cash->CurrentState(), c.state);
        EXPECT_EQ(m_cash->Countdown().has_value(), c.expectedCooldownAtMost.has_value());
        if (c.expectedCooldownAtMost) {
            // The clock is read again here, later than the `now` of the table, so the time the
            // test itself takes cannot push a correct countdown over the limit.
            EXPECT_LE(*m_cash->Countdown(), engine::Application::Now() + *c.expectedCooldownAtMost);
        }
    }
}

TEST_F(FreeCashTest, TheSaveTakesOneEntryPerStripOrNone) {
    const auto end = engine::Application::Now() + minutes(30);
    m_cash->LoadState(4, end);
    // Taken before the loads below, so entry 0 still holds the valid end of cooldown that is used
    // again further down.
    const std::vector<std::int64_t> countdowns = m_manager->FreeCashesCountdowns();
    EXPECT_EQ(m_manager->FreeCashesSteps(), (std::vector<int>{4, 0}));
    ASSERT_EQ(countdowns.size(), 2u);
    // Zero stands for no cooldown in the saved form.
    EXPECT_EQ(countdowns[1], 0);

    // One entry for two strips is refused as an error, and both lists missing gives only a
    // warning; the steps must stay {4, 0} through both.
    m_manager->SetFreeCashes(std::vector<int>{1}, std::vector<std::int64_t>{0});
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "FreeCashManager - error of loading saves"));
    m_manager->SetFreeCashes(std::nullopt, std::nullopt);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "FreeCashManager - not existing save"));
    EXPECT_EQ(m_manager->FreeCashesSteps(), (std::vector<int>{4, 0})) << "neither changes anything";

    // A far-off file time reads as a moment the strip then holds to its cooldown.
    m_manager->SetFreeCashes(std::vector<int>{4, 1}, std::vector<std::int64_t>{INT64_MAX, countdowns[0]});
    EXPECT_EQ(m_manager->FreeCashesSteps(), (std::vector<int>{4, 1}));
    EXPECT_LE(*m_cash->Countdown(), engine::Application::Now() + minutes(m_cash->Minutes()));
    // The premium strip is at step 1 of three, which would not be waiting by itself; the cooldown
    // passed with it puts it in Wait.
    EXPECT_EQ(m_premium->CurrentState(), FreeCashView::State::Wait) << "a cooldown rests a strip at any step";
}

} // namespace
} // namespace bridgehold

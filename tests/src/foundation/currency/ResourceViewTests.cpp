/*
 * Checks how a balance is shown on screen as the wallet changes. The view reacts to the wallet's
 * notifications: income is counted up over several frames with a punch of the text's scale, while
 * spending is written at once. The tests change the wallet with instant notifications, so the view
 * reacts inside the call and frames are needed just for the animation.
 */
#include "src/foundation/currency/ResourceView.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/foundation/currency/ResourceManager.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"

#include <string>

namespace bridgehold {
namespace {

class ResourceViewTest : public engine::testing::EngineTest {
protected:
    // The settings are loaded before the wallet is created, since it takes its starting 100 gold
    // from them. The view gets its currency and text after being added but before the first frame,
    // and that frame lets it show the initial balance.
    ResourceViewTest() {
        testing::LoadTables({{"Settings", "Setting,Value,SecondaryValue\nTypes,Number,Number\nInitialResources,100,5\n"}});
        m_wallet = &m_engine.CreateObject("Wallet").AddComponent<ResourceManager>(1.0f);
        engine::SceneObject& slot = m_engine.CreateObject("Gold");
        m_text = &m_engine.CreateObject("Value", &slot).AddComponent<engine::Text>();
        m_view = &slot.AddComponent<ResourceView>();
        m_view->m_currency = Currency::Gold;
        m_view->m_resourceValue = engine::RefTo(*m_text);
        Frames(1);
    }

    ResourceManager* m_wallet;
    engine::Text* m_text;
    ResourceView* m_view;
};

TEST_F(ResourceViewTest, CountsIncomeUpToTheBalanceAndBumpsOncePerBurst) {
    EXPECT_EQ(m_text->GetText(), "100") << "the first balance is shown at once";
    m_wallet->IncreaseGold(Gold(50), true);
    EXPECT_EQ(m_text->GetText(), "100") << "income is counted in, not jumped to";
    EXPECT_TRUE(m_view->isPlaying);
    // Six frames are 0.1 s, early enough for the count to lie strictly between 100 and 150.
    Frames(6);
    EXPECT_NE(m_text->Object().GetTransform().LocalScale(), glm::vec3(1)) << "the punch is running";
    const int midway = std::stoi(m_text->GetText());
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 150);
    // More income in the middle of a count: the count goes on from where it is, never back.
    m_wallet->IncreaseGold(Gold(50), true);
    // No frame passes between the two readings, so a count that restarted from the old balance of
    // 100 would be caught here.
    EXPECT_GE(std::stoi(m_text->GetText()), midway);
    Frames(40);
    EXPECT_EQ(m_text->GetText(), "200") << "the count ends on the balance";
    EXPECT_FALSE(m_view->isPlaying) << "cleared after 0.4 s";
    EXPECT_EQ(m_text->Object().GetTransform().LocalScale(), glm::vec3(1));
}

// The balance goes 100, 1000, 10. If the count towards 1000 kept running, it would overwrite the
// 10 in a later frame, so the text is checked again after 40 frames.
TEST_F(ResourceViewTest, SpendingShowsAtOnceEvenInTheMiddleOfACount) {
    m_wallet->IncreaseGold(Gold(900), true);
    Frames(3);
    m_wallet->DecreaseGold(Gold(990), true);
    EXPECT_EQ(m_text->GetText(), "10");
    Frames(40);
    EXPECT_EQ(m_text->GetText(), "10") << "the stopped count does not come back";
}

// A disabled view still follows its currency, but writes 101 directly, without a count or a punch.
TEST_F(ResourceViewTest, IgnoresTheOtherCurrencyAndHiddenViewsDoNotBump) {
    m_wallet->IncreasePremium(Premium(3), true);
    EXPECT_EQ(m_text->GetText(), "100");
    EXPECT_FALSE(m_view->isPlaying);
    m_view->SetEnabled(false);
    m_wallet->IncreaseGold(Gold(1), true);
    EXPECT_EQ(m_text->GetText(), "101");
    EXPECT_FALSE(m_view->isPlaying);
}

} // namespace
} // namespace bridgehold

#include "src/foundation/currency/ResourceView.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "src/foundation/currency/ResourceManager.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"

namespace bridgehold {
namespace {

class ResourceViewTest : public engine::testing::EngineTest {
protected:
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

TEST_F(ResourceViewTest, ShowsItsBalanceAndBumpsOncePerBurst) {
    EXPECT_EQ(m_text->GetText(), "100");
    m_wallet->IncreaseGold(Gold(50), true);
    EXPECT_EQ(m_text->GetText(), "150");
    EXPECT_TRUE(m_view->isPlaying);
    Frames(6);
    EXPECT_NE(m_text->Object().GetTransform().LocalScale(), glm::vec3(1)) << "the punch is running";
    m_wallet->IncreaseGold(Gold(50), true);
    EXPECT_EQ(m_text->GetText(), "200") << "the text follows even while bumping";
    Frames(20);
    EXPECT_FALSE(m_view->isPlaying) << "cleared after 0.4 s";
    EXPECT_EQ(m_text->Object().GetTransform().LocalScale(), glm::vec3(1));
}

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

/*
 * Checks the balances of the resource manager and the notifications it raises about them. Starting
 * amounts come from the settings table, so that table must be loaded before a manager awakes.
 * Balances change at once in either mode, and the flag passed with a change decides whether its
 * notification is raised immediately or gathered until the period ends.
 */
#include "src/foundation/currency/ResourceManager.h"

#include "src/foundation/currency/ArgumentOutOfRangeException.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/src/foundation/content/ContentFixture.h"

#include <vector>

namespace bridgehold {
namespace {

class ResourceManagerTest : public engine::testing::EngineTest {
protected:
    ResourceManagerTest() {
        testing::LoadTables({{"Settings", "Setting,Value,SecondaryValue\nTypes,Number,Number\nInitialResources,1999,12\n"}});
    }

    // A manager with a batching period of 1 s, and the notifications it raised.
    ResourceManager& Wallet() {
        // Subscribed before the manager awakes, so the start-up notifications are seen too.
        engine::SceneObject& object = m_engine.CreateObject("Wallet");
        object.SetActive(false);
        ResourceManager& wallet = object.AddComponent<ResourceManager>(1.0f);
        wallet.Keep(wallet.OnResourceChange.Subscribe([this](Currency currency) { m_raised.push_back(currency); }));
        object.SetActive(true);
        return wallet;
    }

    // Currencies in the order in which they were notified. Tests clear the list after start-up so
    // that the two initial entries do not mix with their own.
    std::vector<Currency> m_raised;
};

// Awaking raises one notification for each currency, gold first. The gold text is rounded down, so
// 1999 reads 1.99k and not 2k.
TEST_F(ResourceManagerTest, StartsFromTheInitialResourcesThroughTheSetters) {
    const ResourceManager& wallet = Wallet();
    EXPECT_EQ(wallet.Gold(), Gold(1999));
    EXPECT_EQ(wallet.Premium(), Premium(12));
    EXPECT_EQ(m_raised, (std::vector<Currency>{Currency::Gold, Currency::Premium}));
    EXPECT_EQ(wallet.GetValue(Currency::Gold), "1.99k");
    EXPECT_EQ(wallet.GetValue(Currency::Premium), "12");
    EXPECT_THROW(wallet.GetValue(static_cast<Currency>(7)), ArgumentOutOfRangeException);
}

// The sum is 1999 + 5 - 3000 = -996.
TEST_F(ResourceManagerTest, InstantChangesNotifyEachTime) {
    ResourceManager& wallet = Wallet();
    m_raised.clear();
    wallet.IncreaseGold(5, true);
    wallet.DecreaseGold(3000, true);
    EXPECT_EQ(m_raised, (std::vector<Currency>{Currency::Gold, Currency::Gold}));
    EXPECT_EQ(wallet.Gold(), Gold(-996)) << "decreases do not check the balance";
}

// Premium changes first here, yet gold is notified first, so the order does not follow the calls.
// A hundred gold changes collapse into one notification.
TEST_F(ResourceManagerTest, BatchedChangesNotifyOncePerPeriodGoldFirst) {
    ResourceManager& wallet = Wallet();
    m_raised.clear();
    wallet.IncreasePremium(1, false);
    for (int i = 0; i < 100; ++i) {
        wallet.IncreaseGold(1, false);
    }
    EXPECT_EQ(wallet.Gold(), Gold(2099)) << "the balance changes at once";
    EXPECT_EQ(wallet.Premium(), Premium(13));

    Frames(50); // 0.83 s: the period has not run out
    EXPECT_TRUE(m_raised.empty());
    // This makes 62 frames, about 1.03 s, just past the period.
    Frames(12);
    EXPECT_EQ(m_raised, (std::vector<Currency>{Currency::Gold, Currency::Premium}));

    m_raised.clear();
    wallet.DecreasePremium(1, false);
    // A second batch shows that the period starts again after a notification, and that the
    // unchanged currency stays silent.
    Frames(61);
    EXPECT_EQ(m_raised, std::vector<Currency>{Currency::Premium});
}

} // namespace
} // namespace bridgehold

/*
 * Drives a small prestige tree through clicks and saved codes and reads the outcome from the
 * cards, the wallet and GlobalUpgrades. The fixture builds five nodes with their cards, links them
 * and hands them to the manager before the first frame runs. A click pays from the wallet, applies
 * the node's action, updates its card and may open the nodes that follow it. The manager turns the
 * tree into a list of state codes and back, matched by position in its button list.
 */
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/prestige/Prestige.h"
#include "src/prestige/PrestigeContainerView.h"
#include "src/prestige/PrestigeManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace bridgehold::testing {
namespace {

// Shipped nodes: 2 "Time between crates -10%" (3 purchases, opens 6 after one), 6 under it;
// 20 "Health of all towers +10%" needs 16 and 21, which open nothing until bought once.
constexpr int kCrates = 2;
constexpr int kTeslaDamage = 6;
constexpr int kTurretHealth = 16;
constexpr int kMortarHealth = 21;
constexpr int kAllHealth = 20;

class PrestigeTreeTest : public engine::testing::EngineTest {
protected:
    PrestigeTreeTest() {
        engine::SceneObject& managers = m_engine.CreateObject("Managers");
        m_wallet = &managers.AddComponent<ResourceManager>();
        managers.AddComponent<GlobalReferenceManager>();
        m_manager = &managers.AddComponent<PrestigeManager>();
        // The nodes must exist before Link, which looks them up with operator[]: an unknown id
        // would insert a null pointer and then follow it.
        for (const int id : {kCrates, kTeslaDamage, kTurretHealth, kAllHealth, kMortarHealth}) {
            m_nodes[id] = &Node(id);
        }
        Link(kCrates, kTeslaDamage);
        Link(kTurretHealth, kAllHealth);
        Link(kMortarHealth, kAllHealth);
        // The map runs in id order, so the buttons, and with them the saved codes, are ordered 2,
        // 6, 16, 20, 21.
        for (const auto& [id, node] : m_nodes) {
            m_manager->m_prestigeButtons.push_back(engine::RefTo(*node));
        }
        Frames(1);
        m_wallet->SetPremium(Premium(1000u));
    }

    Prestige& Node(int id) {
        engine::SceneObject& box = m_engine.CreateObject("Card" + std::to_string(id));
        auto& card = box.AddComponent<PrestigeContainerView>();
        auto text = [&](const char* name) { return engine::RefTo(m_engine.CreateObject(name, &box).AddComponent<engine::Text>()); };
        card.m_title = text("Title");
        card.m_description = text("Description");
        card.m_infoText = text("Info");
        card.m_costLabel = text("Cost");
        card.m_usesLabel = text("Uses");
        card.m_button = engine::RefTo(m_engine.CreateObject("Buy", &box).AddComponent<engine::Button>());
        card.m_currencyIcon = engine::RefTo(m_engine.CreateObject("Icon", &box).AddComponent<engine::Image>());
        auto& node = box.AddComponent<Prestige>();
        // The id and the card are set after AddComponent, so the node can load its own row only
        // after this point.
        node.m_id = id;
        node.m_model = engine::RefTo(card);
        return node;
    }

    // Records the edge on both ends, as the two lists are separate and have to agree.
    void Link(int from, int to) {
        m_nodes[to]->m_prerequisites.push_back(engine::RefTo(*m_nodes[from]));
        m_nodes[from]->m_nextPrestiges.push_back(engine::RefTo(*m_nodes[to]));
    }

    PrestigeContainerView& Card(int id) { return *m_nodes[id]->m_model.Get(); }
    std::string Description(int id) { return Card(id).m_description->GetText(); }

    ResourceManager* m_wallet = nullptr;
    PrestigeManager* m_manager = nullptr;
    std::map<int, Prestige*> m_nodes;
};

TEST_F(PrestigeTreeTest, ANodeOpensItsDependantsAfterItsUnlockCountAndStopsAtItsLimit) {
    Prestige& crates = *m_nodes[kCrates];
    ASSERT_TRUE(crates.IsClickable()) << "a node with no prerequisites is open from the start";
    ASSERT_TRUE(m_nodes[kTeslaDamage]->Locked());
    EXPECT_EQ(Card(kTeslaDamage).m_infoText->GetText(), "BUY PREVIOUS TO UNLOCK THIS ONE");
    EXPECT_EQ(Description(kCrates), "Time between crates -10%");

    crates.ClickAction();
    EXPECT_FALSE(m_nodes[kTeslaDamage]->Locked());
    EXPECT_EQ(Card(kCrates).m_usesLabel->GetText(), "1/3");
    // The card shows the step times one more than the purchases made, held at the limit: -20%
    // after one purchase and -30%, not -40%, after three.
    EXPECT_EQ(Description(kCrates), "Time between crates -20%") << "the total after the next purchase";
    crates.ClickAction();
    crates.ClickAction();
    // Holds the balance left after the third purchase, which the fourth click must not change.
    const Premium spent = m_wallet->Premium();
    crates.ClickAction();
    EXPECT_EQ(m_wallet->Premium(), spent) << "a node used up takes nothing";
    EXPECT_EQ(crates.StatusCode(), 3);
    EXPECT_EQ(Card(kCrates).m_costLabel->GetText(), "MAX LVL");
    EXPECT_EQ(Card(kCrates).m_usesLabel->GetText(), "3/3");
    EXPECT_EQ(Description(kCrates), "Time between crates -30%");
    EXPECT_FALSE(Card(kCrates).m_button->Interactable());
    // The effect compounds to 0.729, while the card adds its percents up to -30%.
    EXPECT_NEAR(GlobalUpgrades::Instance().Drop.DropTimerMultiplier, 0.9f * 0.9f * 0.9f, 1e-6f);
}

TEST_F(PrestigeTreeTest, ANodeWithTwoPrerequisitesWaitsForBoth) {
    m_nodes[kTurretHealth]->ClickAction();
    EXPECT_TRUE(m_nodes[kAllHealth]->Locked());
    m_nodes[kMortarHealth]->ClickAction();
    EXPECT_FALSE(m_nodes[kAllHealth]->Locked());
}

TEST_F(PrestigeTreeTest, APurchaseChargesItsCostAndIsAnnouncedOnlyOnceItsEffectIsIn) {
    // Stays 0 if nothing is announced and would be 1 if the announcement came before the action,
    // so just the right order gives the step.
    float seen = 0;
    const engine::Subscription listening = m_manager->OnPrestigeUpgradePurchased.Subscribe(
        [&seen] { seen = GlobalUpgrades::Instance().Turret.HealthMultiplier; });
    const Premium before = m_wallet->Premium();
    m_nodes[kTurretHealth]->ClickAction();
    EXPECT_EQ((before - m_wallet->Premium()).Value(), m_nodes[kTurretHealth]->Cost().Value());
    // The multiplier starts at 1, so after one purchase it equals the table's value.
    const float step = ContentImportManager::Instance().GetDataFloat("PrestigeUpgrades", std::to_string(kTurretHealth), "value");
    EXPECT_FLOAT_EQ(seen, step) << "the income recalculates with the new multiplier";
}

TEST_F(PrestigeTreeTest, WithoutThePremiumNothingIsBoughtOrTaken) {
    // One short of the price, the closest balance that must be refused.
    m_wallet->SetPremium(Premium(m_nodes[kCrates]->Cost().Value() - 1));
    m_nodes[kCrates]->ClickAction();
    EXPECT_EQ(m_nodes[kCrates]->StatusCode(), 0);
    EXPECT_EQ(m_wallet->Premium().Value(), m_nodes[kCrates]->Cost().Value() - 1);
    EXPECT_FLOAT_EQ(GlobalUpgrades::Instance().Drop.DropTimerMultiplier, 1);
}

TEST_F(PrestigeTreeTest, SavedCodesRestoreTheTreeAndAreRefusedWhenTheyCannotBeTrusted) {
    // In id order: crates, tesla damage, turret health, all health, mortar health.
    m_manager->LoadStateCodeArray(std::vector<int>{3, 1, 1, -1, 9});
    EXPECT_EQ(Card(kCrates).m_costLabel->GetText(), "MAX LVL");
    EXPECT_EQ(Card(kTeslaDamage).m_usesLabel->GetText(), "1/5");
    EXPECT_EQ(m_nodes[kMortarHealth]->StatusCode(), 5) << "a node saved bought past its limit is at its limit";
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "past its limit of 5"));
    // Node 20 keeps its -1 although both its prerequisites load as bought, and the 9 comes back as
    // 5.
    EXPECT_EQ(m_manager->GetStateCodeArray(), (std::vector<int>{3, 1, 1, -1, 5}));

    // Two codes for five nodes: the list is refused as a whole, since a partial load would have
    // set the first two nodes to 0.
    m_manager->LoadStateCodeArray(std::vector<int>{0, 0});
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Failed loading saves of prestige buttons"));
    m_manager->LoadStateCodeArray(std::nullopt);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "PrestigeManager - save doesn't exist"));
    EXPECT_EQ(m_manager->GetStateCodeArray(), (std::vector<int>{3, 1, 1, -1, 5})) << "neither changed anything";
}

TEST_F(PrestigeTreeTest, ADescriptionWhoseLastWordIsNoNumberStepsByOne) {
    PrestigeContainerView& card = Card(kCrates);
    struct Case {
        const char* description;
        const char* action;
        int step;
        bool percent;
    };
    // RebuildDesc takes the last word off and leaves its number and percent flag for the two
    // getters, so it must be called first. Runs of spaces become one, and a last word that is not
    // a number, such as +-3, is dropped all the same with a step of 1. One card takes all the
    // cases, so the -10 and the percent of Price must not linger into Faster crates.
    for (const Case c : {Case{"Range +5%", "Range", 5, true}, Case{"Strikes  more enemies +1", "Strikes more enemies", 1, false},
                         Case{"Price -10%%", "Price", -10, true}, Case{"Faster crates", "Faster", 1, false},
                         Case{"Odd +-3", "Odd", 1, false}}) {
        EXPECT_EQ(card.RebuildDesc(c.description), c.action) << c.description;
        EXPECT_EQ(card.StepValue(), c.step) << c.description;
        EXPECT_EQ(card.IsEffectivnessInPercents(), c.percent) << c.description;
    }
}

TEST_F(PrestigeTreeTest, LevelsPastTheRewardTableKeepItsLastRow) {
    const int rows = ContentImportManager::Instance().GetRowNumber(PrestigeLevel::TableName);
    const PrestigeLevel last(std::to_string(rows - 1));
    // Rows are numbered from 0, so the last is rows - 1. The manager keeps the level as given,
    // 1000000 included, and falls back to that row just for the thresholds.
    for (const int level : {rows - 1, rows, 1000000}) {
        m_manager->SetPrestigeLevel(level);
        EXPECT_EQ(m_manager->PrestigeLevel(), level);
        EXPECT_EQ(m_manager->CurrentLevel().FirstThreshold(), last.FirstThreshold()) << level;
    }
}

} // namespace
} // namespace bridgehold::testing

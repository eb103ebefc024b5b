/*
 * Checks the table of actions that prestige nodes buy: a key looks up an action, and the action,
 * called with an argument, changes fields of the one GlobalUpgrades instance. As that instance is
 * shared, a test that compares the whole record first assigns a fresh one over it. The record is
 * flattened into a list of floats, which shows both the fields that moved and those that had to
 * stay. The last test runs the same actions with the rows of the shipped content.
 */
#include "src/prestige/PrestigeActions.h"
#include "src/prestige/PrestigeButtonData.h"
#include "src/prestige/PrestigeContentException.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/towers/GlobalUpgrades.h"
#include "tests/engine/core/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bridgehold::testing {
namespace {

using PrestigeActionsTest = engine::testing::EngineTest;

// Every field of the record, to tell which ones an action changed.
std::vector<float> Fields(const GlobalUpgrades& u) {
    // The order is that of the Field enumerators, which serve as indexes into this list, so a
    // field added to one needs the same place in the other.
    return {u.Turret.DamageMultiplier,       u.Turret.HealthMultiplier,   u.Turret.AttackSpeedMultiplier,
            u.Turret.RangeMultiplier,        u.Wall.HealthMultiplier,     u.Mortar.DamageMultiplier,
            u.Mortar.HealthMultiplier,       u.Mortar.RangeMultiplier,    u.Mortar.AttackRadiusMultiplier,
            u.Mortar.AttackSpeedMultiplier,  u.Tesla.DamageMultiplier,    u.Tesla.HealthMultiplier,
            u.Tesla.AttackSpeedMultiplier,   u.Tesla.RangeMultiplier,     static_cast<float>(u.Tesla.AffectEnemiesAddition),
            u.OfflineIncomeMultiplier,       u.OnlineIncomeMultiplier,    u.Grid.UnlockCostMultiplier,
            u.Grid.UpgradeCostMultiplier,    u.Grid.EffectivenessMultiplier, u.Grid.EffectivenessAddition,
            u.Drop.DropTimerMultiplier,      u.Drop.DropTierChance};
}

// Unscoped, so that an enumerator converts to the int held by the set of changed fields.
enum Field {
    TurDmg, TurHp, TurSpeed, TurRange, WallHp, MorDmg, MorHp, MorRange, MorRadius, MorSpeed, TesDmg, TesHp, TesSpeed,
    TesRange, TesAffected, Offline, Online, UnlockCost, UpgradeCost, EffMul, EffAdd, DropTimer, DropTier
};

TEST_F(PrestigeActionsTest, EachKeyStepsExactlyTheFieldsItNames) {
    struct Case {
        const char* key;
        PrestigeArgument argument;
        std::set<int> changed;
        // The value each changed field has after one step from the fresh record.
        float after;
    };
    // The type of the literal matters: 1.5f is a float and the 2 of tesl_aff_n an int. One value
    // per row is enough because multipliers start at 1 and additions at 0, so 1 * 1.5 and 0 + 0.25
    // both leave the argument itself.
    const Case cases[] = {
        {"all_hp_x", 1.5f, {TurHp, WallHp, MorHp, TesHp}, 1.5f},
        {"all_dmg_x", 1.5f, {TurDmg, MorDmg, TesDmg}, 1.5f},
        {"turr_hp_x", 1.5f, {TurHp}, 1.5f},
        {"turr_dmg_x", 1.5f, {TurDmg}, 1.5f},
        {"turr_speed_x", 1.5f, {TurSpeed}, 1.5f},
        {"turr_range_x", 1.5f, {TurRange}, 1.5f},
        {"mort_hp_x", 1.5f, {MorHp}, 1.5f},
        {"mort_dmg_x", 1.5f, {MorDmg}, 1.5f},
        {"mort_range_x", 1.5f, {MorRange}, 1.5f},
        {"mort_radiu_x", 1.5f, {MorRadius}, 1.5f},
        {"mort_speed_x", 1.5f, {MorSpeed}, 1.5f},
        {"wall_hp_x", 1.5f, {WallHp}, 1.5f},
        {"tesl_hp_x", 1.5f, {TesHp}, 1.5f},
        {"tesl_dmg_x", 1.5f, {TesDmg}, 1.5f},
        {"tesl_range_x", 1.5f, {TesRange}, 1.5f},
        {"tesl_speed_x", 1.5f, {TesSpeed}, 1.5f},
        {"tesl_aff_n", 2, {TesAffected}, 2},
        {"online_income_x", 1.5f, {Online}, 1.5f},
        {"offline_income_x", 1.5f, {Offline}, 1.5f},
        {"grid_eff_n", 0.25f, {EffAdd}, 0.25f},
        {"grid_eff_x", 1.5f, {EffMul}, 1.5f},
        {"grid_unlock_cost_x", 0.5f, {UnlockCost}, 0.5f},
        {"grid_upg_cost_x", 0.5f, {UpgradeCost}, 0.5f},
        {"drop_time_x", 0.5f, {DropTimer}, 0.5f},
        {"drop_tier_chance_n", 0.25f, {DropTier}, 0.25f},
    };
    ASSERT_EQ(std::size(cases), PrestigeActions::Keys().size()) << "every key has its case";
    for (const Case& c : cases) {
        GlobalUpgrades& upgrades = GlobalUpgrades::Instance();
        upgrades = GlobalUpgrades();
        const std::vector<float> before = Fields(upgrades);
        PrestigeActions::Actions(c.key)(c.argument);
        const std::vector<float> after = Fields(upgrades);
        for (int field = 0; field < static_cast<int>(after.size()); ++field) {
            // For turr_hp_x index 1 must read 1.5 and the other 22 must equal the snapshot taken
            // before the call.
            const float expected = c.changed.contains(field) ? c.after : before[field];
            EXPECT_FLOAT_EQ(after[field], expected) << c.key << ", field " << field;
        }
    }
}

TEST_F(PrestigeActionsTest, StepsMultiplyOnEachPurchase) {
    // Looked up once and called twice: 1 * 1.5 * 1.5 is 2.25, where adding the steps would give 2.
    const PrestigeActions::Action action = PrestigeActions::Actions("online_income_x");
    action(1.5f);
    action(1.5f);
    EXPECT_FLOAT_EQ(GlobalUpgrades::Instance().OnlineIncomeMultiplier, 2.25f);
}

TEST_F(PrestigeActionsTest, AnUnknownKeyOrAnArgumentOfTheWrongTypeIsAContentErrorThatChangesNothing) {
    EXPECT_THAT([] { PrestigeActions::Actions("all_gold_x"); },
                ::testing::ThrowsMessage<PrestigeContentException>(::testing::StrEq("Nie znaleziono akcji 'all_gold_x'")));
    // An int is not widened for a float action, nor a float with a whole value narrowed for the
    // int one.
    for (const auto& [key, argument] : {std::pair<const char*, PrestigeArgument>{"turr_dmg_x", 2},
                                        {"tesl_aff_n", 2.0f},
                                        {"wall_hp_x", std::string("2")}}) {
        GlobalUpgrades::Instance() = GlobalUpgrades();
        EXPECT_THROW(PrestigeActions::Actions(key)(argument), PrestigeContentException) << key;
        EXPECT_EQ(Fields(GlobalUpgrades::Instance()), Fields(GlobalUpgrades())) << key;
    }
}

// The shipped tree: every row loads, every key is used and every action takes its row's argument.
TEST_F(PrestigeActionsTest, TheShippedNodesCoverEveryKeyWithArgumentsTheirActionsTake) {
    std::set<std::string> used;
    int rows = 0;
    for (int id = 0; id < 100; ++id) {
        // Ids may have gaps. The constructor throws for an id without a row, and the message check
        // in the handler accepts just that error, so a row that exists but fails to load still
        // fails the test.
        try {
            const PrestigeButtonData data(id);
            ++rows;
            used.insert(data.ActionName);
            GlobalUpgrades::Instance() = GlobalUpgrades();
            EXPECT_NO_THROW(PrestigeActions::Actions(data.ActionName)(data.ActionArg)) << "node " << id;
            EXPECT_GT(data.Cost.Value(), 0u) << "node " << id;
            // Dependants open after UnlockNextAfterUsing purchases, so a smaller limit would leave
            // them locked for good.
            EXPECT_GE(data.ReusingLimit, data.UnlockNextAfterUsing) << "node " << id;
        } catch (const PrestigeContentException& error) {
            EXPECT_STREQ(error.what(), "Nie znane ID") << "node " << id;
        }
    }
    // The loop accepts unknown ids, so it needs a floor on how many rows really loaded.
    EXPECT_GE(rows, 20);
    for (const std::string_view key : PrestigeActions::Keys()) {
        EXPECT_TRUE(used.contains(std::string(key))) << key;
    }
}

} // namespace
} // namespace bridgehold::testing

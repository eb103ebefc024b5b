/*
 * Maps action keys to changes of the global upgrades through one constant table. Actions finds the
 * row for a key and returns a callable that keeps a reference to it; calling that checks the
 * argument's type, changes the upgrades and, where the row says so, refreshes the grid. An unknown
 * key fails at lookup, a wrong argument type only when the action is called.
 */
#include "src/prestige/PrestigeActions.h"

#include "src/prestige/PrestigeContentException.h"
#include "src/prestige/UpgradeTowersActions.h"
#include "src/towers/GlobalUpgrades.h"

#include <array>
#include <string>
#include <type_traits>

namespace bridgehold::PrestigeActions {
namespace {

// The variant must hold exactly T; nothing is converted. An int 2 handed to "turr_hp_x", which
// takes a float, throws instead of becoming 2.0.
template <class T>
T Argument(std::string_view key, const PrestigeArgument& argument) {
    if (const T* value = std::get_if<T>(&argument)) {
        return *value;
    }
    throw PrestigeContentException("Action '" + std::string(key) + "' takes " +
                                   (std::is_same_v<T, int> ? "an int" : "a float") + " argument");
}

// Apply is a plain function pointer, so the lambdas in the table can capture nothing. That is why
// each call passes the key in, for use in the error text.
struct Entry {
    std::string_view Key;
    void (*Apply)(GlobalUpgrades&, std::string_view key, const PrestigeArgument&);
    bool RefreshesGrid;
};

// Each action is one step on one field; the argument's type is the field's.
#define BH_MULTIPLY(path)                                                                           \
    [](GlobalUpgrades& u, std::string_view key, const PrestigeArgument& argument) {                 \
        UpgradeTowersActions::MultiplyCustomField(u.path, Argument<float>(key, argument));          \
    }
// T has to match the variant alternative the content supplies: int for
// Tesla.AffectEnemiesAddition, float for Grid.EffectivenessAddition.
#define BH_ADD(path, T)                                                                             \
    [](GlobalUpgrades& u, std::string_view key, const PrestigeArgument& argument) {                 \
        UpgradeTowersActions::AdditionCustomField<T>(u.path, Argument<T>(key, argument));           \
    }

// The size is written out and must follow the number of rows. An extra row would not compile,
// while a missing one would leave a last entry with an empty key and a null Apply. The two "all_"
// rows ignore the upgrades they are handed and leave the change to their helper.
constexpr std::array<Entry, 25> kTable{{
    {"all_hp_x",
     [](GlobalUpgrades&, std::string_view key, const PrestigeArgument& argument) {
         UpgradeTowersActions::UpgradeAllHp(Argument<float>(key, argument));
     },
     true},
    {"all_dmg_x",
     [](GlobalUpgrades&, std::string_view key, const PrestigeArgument& argument) {
         UpgradeTowersActions::UpgradeAllDmg(Argument<float>(key, argument));
     },
     true},
    {"turr_hp_x", BH_MULTIPLY(Turret.HealthMultiplier), true},
    {"turr_dmg_x", BH_MULTIPLY(Turret.DamageMultiplier), true},
    {"turr_speed_x", BH_MULTIPLY(Turret.AttackSpeedMultiplier), true},
    {"turr_range_x", BH_MULTIPLY(Turret.RangeMultiplier), true},
    {"mort_hp_x", BH_MULTIPLY(Mortar.HealthMultiplier), true},
    {"mort_dmg_x", BH_MULTIPLY(Mortar.DamageMultiplier), true},
    {"mort_range_x", BH_MULTIPLY(Mortar.RangeMultiplier), true},
    {"mort_radiu_x", BH_MULTIPLY(Mortar.AttackRadiusMultiplier), true},
    {"mort_speed_x", BH_MULTIPLY(Mortar.AttackSpeedMultiplier), true},
    {"wall_hp_x", BH_MULTIPLY(Wall.HealthMultiplier), true},
    {"tesl_hp_x", BH_MULTIPLY(Tesla.HealthMultiplier), true},
    {"tesl_dmg_x", BH_MULTIPLY(Tesla.DamageMultiplier), true},
    {"tesl_range_x", BH_MULTIPLY(Tesla.RangeMultiplier), true},
    {"tesl_speed_x", BH_MULTIPLY(Tesla.AttackSpeedMultiplier), true},
    {"tesl_aff_n", BH_ADD(Tesla.AffectEnemiesAddition, int), true},
    {"online_income_x", BH_MULTIPLY(OnlineIncomeMultiplier), false},
    {"offline_income_x", BH_MULTIPLY(OfflineIncomeMultiplier), false},
    {"grid_eff_n", BH_ADD(Grid.EffectivenessAddition, float), true},
    {"grid_eff_x", BH_MULTIPLY(Grid.EffectivenessMultiplier), true},
    {"grid_unlock_cost_x", BH_MULTIPLY(Grid.UnlockCostMultiplier), true},
    {"grid_upg_cost_x", BH_MULTIPLY(Grid.UpgradeCostMultiplier), true},
    {"drop_time_x", BH_MULTIPLY(Drop.DropTimerMultiplier), false},
    {"drop_tier_chance_n", BH_ADD(Drop.DropTierChance, float), false},
}};

#undef BH_MULTIPLY
#undef BH_ADD

void Apply(const Entry& entry, const PrestigeArgument& argument) {
    // Comes before the refresh, so that the grid is refreshed with the new values. If the argument
    // has the wrong type, this throws and no refresh takes place. For "turr_dmg_x" with 1.5 it
    // multiplies Turret.DamageMultiplier by 1.5, and the grid follows.
    entry.Apply(GlobalUpgrades::Instance(), entry.Key, argument);
    if (entry.RefreshesGrid) {
        UpgradeTowersActions::RefreshGrid();
    }
}

} // namespace

Action Actions(std::string_view key) {
    for (const Entry& entry : kTable) {
        if (entry.Key == key) {
            // Capturing by reference is sound because the table has static storage and outlives
            // each action returned.
            return [&entry](const PrestigeArgument& argument) { Apply(entry, argument); };
        }
    }
    throw PrestigeContentException("Nie znaleziono akcji '" + std::string(key) + "'");
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> Keys() {
    std::vector<std::string_view> keys;
    for (const Entry& entry : kTable) {
        keys.push_back(entry.Key);
    }
    return keys;
}

} // namespace bridgehold::PrestigeActions

#pragma once
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveRules.h"
#include "src/foundation/utilities/DrawData.h"

#include <limits>

namespace bridgehold {

// The save file's members and the rules each must keep, listed once: the writer and the reader
// both walk this list. A visitor offers Member(name, field, rule) and Group(name, body) for a
// nested object. A new member is one line here with its rule (and its field in SaveData);
// SaveRules.h has the words a rule is written in.
namespace SaveMembers {

// Gold is a double that grows without a ceiling in play; this one keeps sums and products of it
// far from infinity, which JSON cannot hold.
constexpr double MostGold = 1e300;
constexpr int MostCount = std::numeric_limits<int>::max();
// Prestige multipliers only ever grow a stat or shrink a cost or timer by steps; none is zero
// or negative, and none reaches a thousandfold.
constexpr float FewestMultiplier = 0.001f;
constexpr float MostMultiplier = 1000.0f;
constexpr int MostAffectedEnemies = 100;
// A draw entry's chance grows by its increase on every lost draw.
constexpr float MostChance = 1e6f;
// The drone's payout kinds: Gold, GoldAd, Premium.
constexpr int MostPayout = 2;
// A prestige node's state code: -1 locked, otherwise its purchases.
constexpr int LockedPrestigeNode = -1;

template <class Entry, class Visitor>
void VisitDrawData(Entry& entry, Visitor& visitor) {
    using namespace SaveRules;
    visitor.Member("Value", entry.Value, Within<int>{0, MostCount});
    visitor.Member("BaseChance", entry.BaseChance, Within<float>{0, 1});
    visitor.Member("CurrentChance", entry.CurrentChance, Within<float>{0, MostChance});
    visitor.Member("ChanceIncrease", entry.ChanceIncrease, Within<float>{0, 1});
    visitor.Member("UnlockAfter", entry.UnlockAfter, Within<int>{0, MostCount});
}

template <class Upgrades, class Visitor>
void VisitUpgrades(Upgrades& upgrades, Visitor& visitor) {
    using namespace SaveRules;
    const Within<float> multiplier{FewestMultiplier, MostMultiplier};
    visitor.Group("Turret", [&](auto& group) {
        group.Member("DamageMultiplier", upgrades.Turret.DamageMultiplier, multiplier);
        group.Member("HealthMultiplier", upgrades.Turret.HealthMultiplier, multiplier);
        group.Member("AttackSpeedMultiplier", upgrades.Turret.AttackSpeedMultiplier, multiplier);
        group.Member("RangeMultiplier", upgrades.Turret.RangeMultiplier, multiplier);
    });
    visitor.Group("Wall", [&](auto& group) { group.Member("HealthMultiplier", upgrades.Wall.HealthMultiplier, multiplier); });
    visitor.Group("Mortar", [&](auto& group) {
        group.Member("DamageMultiplier", upgrades.Mortar.DamageMultiplier, multiplier);
        group.Member("HealthMultiplier", upgrades.Mortar.HealthMultiplier, multiplier);
        group.Member("RangeMultiplier", upgrades.Mortar.RangeMultiplier, multiplier);
        group.Member("AttackRadiusMultiplier", upgrades.Mortar.AttackRadiusMultiplier, multiplier);
        group.Member("AttackSpeedMultiplier", upgrades.Mortar.AttackSpeedMultiplier, multiplier);
    });
    visitor.Group("Tesla", [&](auto& group) {
        group.Member("DamageMultiplier", upgrades.Tesla.DamageMultiplier, multiplier);
        group.Member("HealthMultiplier", upgrades.Tesla.HealthMultiplier, multiplier);
        group.Member("AttackSpeedMultiplier", upgrades.Tesla.AttackSpeedMultiplier, multiplier);
        group.Member("RangeMultiplier", upgrades.Tesla.RangeMultiplier, multiplier);
        group.Member("AffectEnemiesAddition", upgrades.Tesla.AffectEnemiesAddition, Within<int>{0, MostAffectedEnemies});
    });
    visitor.Member("OfflineIncomeMultiplier", upgrades.OfflineIncomeMultiplier, multiplier);
    visitor.Member("OnlineIncomeMultiplier", upgrades.OnlineIncomeMultiplier, multiplier);
    visitor.Group("Grid", [&](auto& group) {
        group.Member("UnlockCostMultiplier", upgrades.Grid.UnlockCostMultiplier, multiplier);
        group.Member("UpgradeCostMultiplier", upgrades.Grid.UpgradeCostMultiplier, multiplier);
        group.Member("EffectivenessMultiplier", upgrades.Grid.EffectivenessMultiplier, multiplier);
        group.Member("EffectivenessAddition", upgrades.Grid.EffectivenessAddition, Within<float>{0, MostMultiplier});
    });
    visitor.Group("Drop", [&](auto& group) {
        group.Member("DropTimerMultiplier", upgrades.Drop.DropTimerMultiplier, multiplier);
        group.Member("DropTierChance", upgrades.Drop.DropTierChance, Within<float>{0, 1});
    });
}

// The length of the arrays that follow the grid is the grid manager's to check: it knows how
// many cells there are.
template <class Data, class Visitor>
void Visit(Data& data, Visitor& visitor, const SaveBounds& bounds) {
    using namespace SaveRules;
    const Within<int> count{0, MostCount};
    const Among towerId{0, bounds.TowerIds - 1};
    visitor.Member("Version", data.Version, AnyValue{});
    visitor.Member("Gold", data.Gold, Within<double>{0, MostGold});
    visitor.Member("Premium", data.Premium, count);
    visitor.Member("GoldPerSecond", data.GoldPerSecond, Within<double>{0, MostGold});
    visitor.Member("WaveNumber", data.WaveNumber, Within<int>{0, bounds.MostWaveNumber});
    // The shop counts an item's purchases from 1.
    visitor.Member("TowerBought", data.TowerBought, Each<Within<int>, int>{{1, MostCount}, 1});
    visitor.Member("TowersToSpawn", data.TowersToSpawn, Each<Among, int>{towerId, {}});
    // A bad level locks its cell, the level a cell has before it is bought.
    visitor.Member("GridLevels", data.GridLevels, Each<Within<int>, int>{{0, bounds.MostCellLevel + 1}, 0});
    visitor.Member("TowersOnGrid", data.TowersOnGrid, Each<Among, int>{{-1, bounds.TowerIds - 1}, -1});
    // A tower whose health cannot be read stands at full health rather than falling.
    visitor.Member("TowersHealth", data.TowersHealth, Each<Within<float>, float>{{0, 1}, 1.0f});
    visitor.Member("JsonDateTime", data.JsonDateTime, Moment{});
    visitor.Member("CrateTypeDrawList", data.CrateTypeDrawList, Each<DrawEntry, DrawData>{{}, {}});
    visitor.Member("LevelDrawList", data.LevelDrawList, Each<DrawEntry, DrawData>{{}, {}});
    visitor.Member("WaveIsOngoing", data.WaveIsOngoing, AnyValue{});
    visitor.Member("QteCurrentPayout", data.QteCurrentPayout, Among{0, MostPayout});
    visitor.Member("TutorialStep", data.TutorialStep, count);
    visitor.Member("isTutorialCompleted", data.isTutorialCompleted, AnyValue{});
    visitor.Member("UnlockedEnemies", data.UnlockedEnemies, Each<Among, int>{{0, bounds.EnemyLevels - 1}, {}});
    visitor.Member("Prestiges", data.Prestiges, Each<Within<int>, int>{{LockedPrestigeNode, MostCount}, LockedPrestigeNode});
    visitor.Group("globalUpgrades", [&](auto& group) { VisitUpgrades(data.globalUpgrades, group); });
    visitor.Member("UnlockedTowers", data.UnlockedTowers, Each<Within<int>, int>{count, {}});
    // One entry per free-reward strip, in the order of the strips' types: FreeCash, FreePremium.
    // How far a step may go depends on the strip's segments, which the strip checks.
    visitor.Member("FreeCashSteps", data.FreeCashSteps, Each<Within<int>, int>{count, 0});
    visitor.Member("FreeCashCountdown", data.FreeCashCountdown, Each<Whole64Text, std::string>{{}, "0"});
    visitor.Member("PrestigeLevel", data.PrestigeLevel, count);
}

} // namespace SaveMembers

} // namespace bridgehold

/*
 * Checks the text form of a save without touching the disk. Most tests start from one filled
 * SaveData, read a small JSON text over it and compare the result, usually by writing both sides
 * out again. Reading repairs what it can, returns one line of text for what it changed and throws
 * only when the text as a whole is unusable; writing applies the same limits, so that what was
 * written reads back with no changes.
 */
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveExceptions.h"
#include "src/game/save/SaveFile.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using Json = nlohmann::ordered_json;

// The shipped content's: 40 tower ids, cell levels to 100, 15 enemy kinds.
const SaveBounds kBounds{40, 100, 15, 1000000};

// Both helpers pass the same bounds. A test that wrote with one set and read with another could
// see repairs that have nothing to do with its case.
std::string ToText(const SaveData& data) { return SaveFile::ToText(data, kBounds); }
std::vector<std::string> Read(std::string_view text, SaveData& data) { return SaveFile::Read(text, data, kBounds); }

std::vector<std::string> Keys(const Json& object) {
    // The ordered JSON type hands the members back as they stand in the text. The library's
    // default type sorts them by name, and the order checks would then prove nothing.
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Every member with a value of its own, so that a member lost on the way shows.
SaveData FilledData() {
    SaveData data;
    data.Version = "1.0.0";
    // The sum is 0.30000000000000004 as a double, not 0.3, so it survives the round trip only if
    // all 17 digits are written.
    data.Gold = 0.1 + 0.2;
    data.Premium = 5;
    data.GoldPerSecond = 1234.5678901234;
    data.WaveNumber = 17;
    data.TowerBought = {{3, 1, 2}};
    data.TowersToSpawn = {{10, 11}};
    data.GridLevels = {{1, 0, 4}};
    data.TowersOnGrid = {{14, -1, 2}};
    data.TowersHealth = {{0.4f, 0.0f, 1.0f}};
    data.JsonDateTime = "{\"Value\":133485408000000000}";
    data.CrateTypeDrawList = {{DrawData{3, 0.4f, 0.1f, 0.05f, 2}}};
    data.LevelDrawList = {{DrawData{1, 0.7f, 0.7f, 0, 0}, DrawData{2, 0.3f, 0.35f, 0.01f, 5}}};
    data.WaveIsOngoing = true;
    data.QteCurrentPayout = 2;
    data.TutorialStep = 9;
    data.isTutorialCompleted = true;
    data.UnlockedEnemies = {{0, 1, 5}};
    data.Prestiges = {{0, 2, 1}};
    data.globalUpgrades.Turret.DamageMultiplier = 1.25f;
    data.globalUpgrades.Tesla.AffectEnemiesAddition = 2;
    data.globalUpgrades.Drop.DropTierChance = 0.15f;
    data.UnlockedTowers = {{0, 10}};
    data.FreeCashSteps = {{1, 3}};
    data.FreeCashCountdown = {{"0", "638400000000000000"}};
    data.PrestigeLevel = 3;
    return data;
}

using SaveFileTest = engine::testing::EngineTest;

TEST_F(SaveFileTest, WritesEveryMemberInOrderOnOneLine) {
    const std::string text = ToText(SaveData());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json save = Json::parse(text);
    // Comparing whole lists catches a member that is missing, added or moved. A new member of
    // SaveData has to be entered here at its place in the text.
    EXPECT_EQ(Keys(save), (std::vector<std::string>{
                              "Version", "Gold", "Premium", "GoldPerSecond", "WaveNumber", "TowerBought",
                              "TowersToSpawn", "GridLevels", "TowersOnGrid", "TowersHealth", "JsonDateTime",
                              "CrateTypeDrawList", "LevelDrawList", "WaveIsOngoing", "QteCurrentPayout", "TutorialStep",
                              "isTutorialCompleted", "UnlockedEnemies", "Prestiges", "globalUpgrades", "UnlockedTowers",
                              "FreeCashSteps", "FreeCashCountdown", "PrestigeLevel"}));
    const Json& upgrades = save["globalUpgrades"];
    EXPECT_EQ(Keys(upgrades), (std::vector<std::string>{"Turret", "Wall", "Mortar", "Tesla", "OfflineIncomeMultiplier",
                                                        "OnlineIncomeMultiplier", "Grid", "Drop"}));
    EXPECT_EQ(Keys(upgrades["Turret"]), (std::vector<std::string>{"DamageMultiplier", "HealthMultiplier",
                                                                  "AttackSpeedMultiplier", "RangeMultiplier"}));
    EXPECT_EQ(Keys(upgrades["Wall"]), (std::vector<std::string>{"HealthMultiplier"}));
    EXPECT_EQ(Keys(upgrades["Mortar"]),
              (std::vector<std::string>{"DamageMultiplier", "HealthMultiplier", "RangeMultiplier",
                                        "AttackRadiusMultiplier", "AttackSpeedMultiplier"}));
    EXPECT_EQ(Keys(upgrades["Tesla"]), (std::vector<std::string>{"DamageMultiplier", "HealthMultiplier",
                                                                 "AttackSpeedMultiplier", "RangeMultiplier",
                                                                 "AffectEnemiesAddition"}));
    EXPECT_EQ(Keys(upgrades["Grid"]), (std::vector<std::string>{"UnlockCostMultiplier", "UpgradeCostMultiplier",
                                                                "EffectivenessMultiplier", "EffectivenessAddition"}));
    EXPECT_EQ(Keys(upgrades["Drop"]), (std::vector<std::string>{"DropTimerMultiplier", "DropTierChance"}));
}

TEST_F(SaveFileTest, AbsentArraysAndStringsAreWrittenEmpty) {
    const Json save = Json::parse(ToText(SaveData()));
    for (const char* array : {"TowerBought", "TowersToSpawn", "GridLevels", "TowersOnGrid", "TowersHealth",
                              "CrateTypeDrawList", "LevelDrawList", "UnlockedEnemies", "Prestiges", "UnlockedTowers",
                              "FreeCashSteps", "FreeCashCountdown"}) {
        EXPECT_EQ(save[array], Json::array()) << array;
    }
    EXPECT_EQ(save["Version"], "");
    EXPECT_EQ(save["JsonDateTime"], "");
    // A count must be written as 0 and not 0.0: the reader refuses a number with a fraction part
    // such as 1.5 for Premium, so the kind of number matters.
    EXPECT_TRUE(save["Premium"].is_number_integer());
    EXPECT_TRUE(save["globalUpgrades"]["Tesla"]["AffectEnemiesAddition"].is_number_integer());
}

TEST_F(SaveFileTest, FloatsKeepTheirShortDigitsAndDrawDataItsOrder) {
    const std::string text = ToText(FilledData());
    // 0.4f widened to a double would print as 0.4000000059604645. The expected 0.4 shows that a
    // float is written with the fewest digits that still lead back to the same float.
    EXPECT_NE(text.find("\"TowersHealth\":[0.4,0.0,1.0]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"CrateTypeDrawList\":[{\"Value\":3,\"BaseChance\":0.4,\"CurrentChance\":0.1,"
                        "\"ChanceIncrease\":0.05,\"UnlockAfter\":2}]"),
              std::string::npos)
        << text;
    // The moment is itself JSON text kept inside a string, so its quotes appear escaped and it is
    // not a nested object.
    EXPECT_NE(text.find("\"JsonDateTime\":\"{\\\"Value\\\":133485408000000000}\""), std::string::npos) << text;
}

TEST_F(SaveFileTest, WhatIsWrittenReadsBackToTheSameData) {
    const std::string written = ToText(FilledData());
    SaveData read;
    Read(written, read);
    EXPECT_EQ(ToText(read), written);
    // The text comparison alone would miss digits lost in writing, since both texts would then
    // lack the same digits. Comparing the values with the originals closes that gap.
    EXPECT_EQ(read.Gold, 0.1 + 0.2);
    EXPECT_EQ(read.TowersHealth->at(0), 0.4f);
}

TEST_F(SaveFileTest, MembersMissingFromTheTextKeepTheirValues) {
    SaveData data = FilledData();
    // Wall is given without its surroundings: neither the other groups in globalUpgrades nor the
    // members at the top may fall back to defaults.
    Read("{\"Premium\":3,\"globalUpgrades\":{\"Wall\":{\"HealthMultiplier\":2}}}", data);
    SaveData expected = FilledData();
    expected.Premium = 3;
    expected.globalUpgrades.Wall.HealthMultiplier = 2;
    EXPECT_EQ(ToText(data), ToText(expected));
}

// The changes Read answers, joined, for the messages of failed checks.
std::string Joined(const std::vector<std::string>& changes) {
    std::string joined;
    for (const std::string& change : changes) {
        joined += change + "\n";
    }
    return joined;
}

TEST_F(SaveFileTest, AMemberOfTheWrongTypeIsNotedAndKeepsItsValue) {
    struct Case {
        const char* member;
        const char* value;
    };
    // QteCurrentPayout 7 is an integer, yet it is handled like a wrong type: the member keeps its
    // 2 and is not clamped. Likewise 1.5 is not rounded for Premium, and 1 does not count as true.
    const Case cases[] = {
        {"Gold", "\"5\""},          {"GoldPerSecond", "null"},     {"Premium", "1.5"},
        {"QteCurrentPayout", "true"}, {"QteCurrentPayout", "7"},   {"isTutorialCompleted", "1"},
        {"Version", "1"},           {"GridLevels", "{}"},          {"FreeCashCountdown", "\"0\""},
        {"globalUpgrades", "5"},
    };
    for (const Case& bad : cases) {
        // PrestigeLevel follows the bad member, so its 7 arrives only if reading goes on after the
        // fault.
        const std::string text = "{\"" + std::string(bad.member) + "\":" + bad.value + ",\"PrestigeLevel\":7}";
        SaveData data = FilledData();
        const auto changes = Read(text, data);

        SaveData expected = FilledData();
        expected.PrestigeLevel = 7;
        EXPECT_EQ(ToText(data), ToText(expected)) << text;
        ASSERT_EQ(changes.size(), 1u) << text << "\n" << Joined(changes);
        EXPECT_NE(changes[0].find(bad.member), std::string::npos) << changes[0];
    }
}

// Each case: the member as the file has it, then as the game takes it.
TEST_F(SaveFileTest, NumbersOutOfRangeAreClampedAndBadElementsRepairedAlone) {
    struct Case {
        const char* member;
        const char* read;
        const char* taken;
    };
    // Lists whose position carries meaning keep their length: a bad entry is replaced where it
    // stands, as in TowersOnGrid, where 40 is one past the last id and becomes -1. TowersToSpawn
    // and UnlockedEnemies are lists of ids, so bad entries drop out and [10,40,"x",-1,39] shrinks
    // to [10,39]. GridLevels stores a level plus one, with 0 for locked, which is why 500 stops at
    // 101 when the table ends at 100.
    const Case cases[] = {
        {"Gold", "-50", "0.0"},
        {"Gold", "1e308", "1e300"},
        {"GoldPerSecond", "-3.5", "0.0"},
        {"Premium", "-1", "0"},
        {"Premium", "4294967295", "2147483647"},
        {"WaveNumber", "2147483647", "1000000"},
        {"WaveNumber", "-3", "0"},
        {"TutorialStep", "-1", "0"},
        {"PrestigeLevel", "9999999999", "2147483647"},
        {"TowerBought", "[3,-2,null,5]", "[3,1,1,5]"},
        {"TowersToSpawn", "[10,40,\"x\",-1,39]", "[10,39]"},
        // One bad level locks only its own cell; levels past the table stop at its top.
        {"GridLevels", "[1,null,4,500,-2]", "[1,0,4,101,0]"},
        // An id without a tower empties only its cell; the nearest id would be another tower.
        {"TowersOnGrid", "[14,40,null,-7,2]", "[14,-1,-1,-1,2]"},
        // A health that cannot be read is full health; the others keep theirs.
        {"TowersHealth", "[0.5,null,1.5,-0.25,\"x\"]", "[0.5,1.0,1.0,0.0,1.0]"},
        {"UnlockedEnemies", "[0,15,3,-1]", "[0,3]"},
        {"Prestiges", "[2,-9,true]", "[2,-1,-1]"},
        {"FreeCashCountdown", "[\"12\",\"x\",7,\"99999999999999999999\"]", "[\"12\",\"0\",\"0\",\"0\"]"},
        {"JsonDateTime", "\"yesterday\"", "\"\""},
        {"CrateTypeDrawList",
         "[{\"Value\":1.5},3,{\"Value\":2,\"BaseChance\":2,\"CurrentChance\":0.5,\"ChanceIncrease\":0,\"UnlockAfter\":1}]",
         "[{\"Value\":2,\"BaseChance\":1.0,\"CurrentChance\":0.5,\"ChanceIncrease\":0.0,\"UnlockAfter\":1}]"},
    };
    for (const Case& bad : cases) {
        const std::string text = "{\"" + std::string(bad.member) + "\":" + bad.read + "}";
        SaveData data = FilledData();
        const auto changes = Read(text, data);
        // Both sides are parsed before they are compared, so spacing does not matter and numbers
        // are compared by value.
        EXPECT_EQ(Json::parse(ToText(data))[bad.member], Json::parse(bad.taken)) << text;
        EXPECT_FALSE(changes.empty()) << text;
        for (const std::string& change : changes) {
            // Searching backwards from position 0 can match only at the start, so this asks that
            // the line begins with the member's name.
            EXPECT_EQ(change.rfind(bad.member, 0), 0u) << change;
        }
    }
}

TEST_F(SaveFileTest, MultipliersStayWhereAGameCanBring) {
    SaveData data = FilledData();
    const auto changes = Read("{\"globalUpgrades\":{\"OnlineIncomeMultiplier\":-2,\"Turret\":{\"DamageMultiplier\":0,"
                              "\"RangeMultiplier\":1e30},\"Tesla\":{\"AffectEnemiesAddition\":-4},"
                              "\"Drop\":{\"DropTierChance\":3}}}",
                              data);
    // One change for each of the five values: multipliers are held between 0.001 and 1000, the
    // count is raised from -4 to 0 and the chance lowered from 3 to 1. A multiplier of 0 is lifted
    // as well, so it can never wipe out what it multiplies.
    EXPECT_EQ(changes.size(), 5u) << Joined(changes);
    const GlobalUpgrades& upgrades = data.globalUpgrades;
    EXPECT_FLOAT_EQ(upgrades.OnlineIncomeMultiplier, 0.001f);
    EXPECT_FLOAT_EQ(upgrades.Turret.DamageMultiplier, 0.001f);
    EXPECT_FLOAT_EQ(upgrades.Turret.RangeMultiplier, 1000.0f);
    EXPECT_EQ(upgrades.Tesla.AffectEnemiesAddition, 0);
    EXPECT_FLOAT_EQ(upgrades.Drop.DropTierChance, 1.0f);
}

// A float at the edge of its range is written with its own shortest digits, which read back as a
// double a hair below the edge: the check is made in the float, so such a file reads unchanged.
TEST_F(SaveFileTest, AFloatAtTheEdgeOfItsRangeReadsBackUnchanged) {
    SaveData data = FilledData();
    // As a double this float is about 0.0010000000475, while the written 0.001 reads as a double
    // just below that. Compared as doubles, it would count as out of range.
    data.globalUpgrades.Tesla.AttackSpeedMultiplier = 0.001f;
    data.globalUpgrades.Drop.DropTierChance = 1.0f;
    data.TowersHealth = {{1.0f, 0.0f}};
    const std::string written = ToText(data);
    SaveData read = FilledData();
    // The second Read runs only when the check fails, to build its message.
    EXPECT_TRUE(Read(written, read).empty()) << Joined(Read(written, read));
    EXPECT_EQ(ToText(read), written);
}

TEST_F(SaveFileTest, AMemberTheGameDoesNotKnowIsNotedAndNotWrittenBack) {
    SaveData data = FilledData();
    const auto changes = Read("{\"Cheats\":[1,2,3],\"globalUpgrades\":{\"Laser\":{}}}", data);
    ASSERT_EQ(changes.size(), 2u) << Joined(changes);
    // The unknown name inside globalUpgrades is listed ahead of the one at the top, although
    // Cheats comes first in the text.
    EXPECT_NE(changes[0].find("Laser"), std::string::npos);
    EXPECT_NE(changes[1].find("Cheats"), std::string::npos);
    EXPECT_EQ(ToText(data), ToText(FilledData()));
}

TEST_F(SaveFileTest, WhatNoGameCanReachIsNeverWritten) {
    SaveData data = FilledData();
    // JSON has no way to write infinity or NaN, and the library would put null in their place, so
    // they must be replaced before writing: infinity becomes the cap, NaN becomes 0.
    data.Gold = std::numeric_limits<double>::infinity();
    data.GoldPerSecond = std::nan("");
    data.WaveNumber = std::numeric_limits<int>::max();
    data.TowersOnGrid = {{14, 77, -1}};
    data.globalUpgrades.OnlineIncomeMultiplier = -1;
    const Json written = Json::parse(ToText(data));
    EXPECT_EQ(written["Gold"], 1e300);
    EXPECT_EQ(written["GoldPerSecond"], 0.0);
    EXPECT_EQ(written["WaveNumber"], 1000000);
    EXPECT_EQ(written["TowersOnGrid"], Json({14, -1, -1}));
    EXPECT_EQ(written["globalUpgrades"]["OnlineIncomeMultiplier"], 0.001);
    SaveData read = FilledData();
    // The limits of writer and reader have to agree. If one were changed alone, the game's own
    // file could come back with repairs.
    EXPECT_TRUE(Read(written.dump(), read).empty());
}

TEST_F(SaveFileTest, TextThatIsNoJsonObjectIsAFormatError) {
    const std::string deep = "{\"X\":" + std::string(60000, '[') + std::string(60000, ']') + "}";
    // The object counts as the first level and the 16 arrays bring it to 17, which is already too
    // deep.
    const std::string nested17 = "{\"X\":" + std::string(16, '[') + std::string(16, ']') + "}";
    // The x's alone fill the permitted size, and the 8 characters around them push the text over
    // it.
    const std::string huge = "{\"X\":\"" + std::string(SaveFile::MostBytes, 'x') + "\"}";
    for (const std::string& text : std::vector<std::string>{"", "{\"Gold\":", "[]", "42", "\"data\"", "{\"Gold\":1e999}",
                                                            "{\"a\":\"\xff\"}", deep, nested17, huge}) {
        SaveData data;
        // The message shows just the first 40 characters, as some of these texts are very long.
        EXPECT_THROW(Read(text, data), SaveFormatException) << text.substr(0, 40);
    }
    // Brackets inside strings are text, not nesting.
    SaveData data;
    EXPECT_NO_THROW(Read("{\"Version\":\"" + std::string(100, '[') + "\"}", data));
}

} // namespace
} // namespace bridgehold

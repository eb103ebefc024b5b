#include "engine/core/Log.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveExceptions.h"
#include "src/game/save/SaveFile.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bridgehold {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> Keys(const Json& object) {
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
    data.Gold = 0.1 + 0.2;
    data.Premium = -5;
    data.GoldPerSecond = 1234.5678901234;
    data.WaveNumber = 17;
    data.TowerBought = {{3, 0, 1}};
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
    const std::string text = SaveFile::ToText(SaveData());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json save = Json::parse(text);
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
    const Json save = Json::parse(SaveFile::ToText(SaveData()));
    for (const char* array : {"TowerBought", "TowersToSpawn", "GridLevels", "TowersOnGrid", "TowersHealth",
                              "CrateTypeDrawList", "LevelDrawList", "UnlockedEnemies", "Prestiges", "UnlockedTowers",
                              "FreeCashSteps", "FreeCashCountdown"}) {
        EXPECT_EQ(save[array], Json::array()) << array;
    }
    EXPECT_EQ(save["Version"], "");
    EXPECT_EQ(save["JsonDateTime"], "");
    EXPECT_TRUE(save["Premium"].is_number_integer());
    EXPECT_TRUE(save["globalUpgrades"]["Tesla"]["AffectEnemiesAddition"].is_number_integer());
}

TEST_F(SaveFileTest, FloatsKeepTheirShortDigitsAndDrawDataItsOrder) {
    const std::string text = SaveFile::ToText(FilledData());
    EXPECT_NE(text.find("\"TowersHealth\":[0.4,0.0,1.0]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"CrateTypeDrawList\":[{\"Value\":3,\"BaseChance\":0.4,\"CurrentChance\":0.1,"
                        "\"ChanceIncrease\":0.05,\"UnlockAfter\":2}]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"JsonDateTime\":\"{\\\"Value\\\":133485408000000000}\""), std::string::npos) << text;
}

TEST_F(SaveFileTest, WhatIsWrittenReadsBackToTheSameData) {
    const std::string written = SaveFile::ToText(FilledData());
    SaveData read;
    SaveFile::Read(written, read);
    EXPECT_EQ(SaveFile::ToText(read), written);
    EXPECT_EQ(read.Gold, 0.1 + 0.2);
    EXPECT_EQ(read.TowersHealth->at(0), 0.4f);
}

TEST_F(SaveFileTest, MembersMissingFromTheTextKeepTheirValues) {
    SaveData data = FilledData();
    SaveFile::Read("{\"Premium\":3,\"globalUpgrades\":{\"Wall\":{\"HealthMultiplier\":2}}}", data);
    SaveData expected = FilledData();
    expected.Premium = 3;
    expected.globalUpgrades.Wall.HealthMultiplier = 2;
    EXPECT_EQ(SaveFile::ToText(data), SaveFile::ToText(expected));
}

TEST_F(SaveFileTest, MembersOfTheWrongTypeOrOutOfRangeAreReportedAndIgnored) {
    struct Case {
        const char* member;
        const char* value;
    };
    const Case cases[] = {
        {"Gold", "-1"},
        {"Gold", "\"5\""},
        {"GoldPerSecond", "null"},
        {"Premium", "4294967296"},
        {"Premium", "1.5"},
        {"WaveNumber", "-3"},
        {"TutorialStep", "-1"},
        {"QteCurrentPayout", "true"},
        {"isTutorialCompleted", "1"},
        {"Version", "1"},
        {"TowersOnGrid", "[1,\"x\"]"},
        {"TowersHealth", "[0.5,null]"},
        {"TowersHealth", "[1e300]"},
        {"GridLevels", "{}"},
        {"CrateTypeDrawList", "[{\"Value\":1.5}]"},
        {"LevelDrawList", "[3]"},
        {"FreeCashCountdown", "[0]"},
        {"globalUpgrades", "5"},
        {"DamageMultiplier", "\"big\""},
    };
    for (const Case& bad : cases) {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        const std::string member(bad.member);
        // The last case sits inside a group, the rest at the top; a good member rides along.
        const std::string text =
            member == "DamageMultiplier"
                ? "{\"globalUpgrades\":{\"Turret\":{\"DamageMultiplier\":\"big\"}},\"PrestigeLevel\":7}"
                : "{\"" + member + "\":" + bad.value + ",\"PrestigeLevel\":7}";
        SaveData data = FilledData();
        SaveFile::Read(text, data);

        SaveData expected = FilledData();
        expected.PrestigeLevel = 7;
        EXPECT_EQ(SaveFile::ToText(data), SaveFile::ToText(expected)) << text;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "SaveData - ")) << text;
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, member)) << text;
    }
}

TEST_F(SaveFileTest, TextThatIsNoJsonObjectIsAFormatError) {
    for (const std::string text : {"", "{\"Gold\":", "[]", "42", "\"data\"", "{\"Gold\":1e999}", "{\"a\":\"\xff\"}"}) {
        SaveData data;
        EXPECT_THROW(SaveFile::Read(text, data), SaveFormatException) << text;
    }
}

} // namespace
} // namespace bridgehold

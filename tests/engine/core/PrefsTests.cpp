/*
 * Checks that preferences keep their values and types in a JSON file, and that random numbers
 * repeat for a given seed. The preference tests write through one Prefs object and read through
 * another on the same path, so what they compare has passed through the file. The fixture supplies
 * the data folder and the log they inspect.
 */
#include "EngineFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"

namespace engine::testing {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, ValuesSurviveARestartWithTheirTypes) {
    const auto file = m_folder / "prefs.json";
    {
        // Ends with its scope, so the second object can know the values only from the file.
        Prefs prefs(file);
        prefs.SetInt("Vibrations", 1);
        prefs.SetFloat("SoundVolume", 0.5f);
        prefs.SetFloat("MusicVolume", 1.0f);
        prefs.SetString("ab_test", "group_b");
        prefs.SetInt("GameRated", 1);
        prefs.DeleteKey("GameRated");
    }
    Prefs reread(file);
    EXPECT_EQ(reread.GetInt("Vibrations"), 1);
    EXPECT_FLOAT_EQ(reread.GetFloat("SoundVolume"), 0.5f);
    EXPECT_FLOAT_EQ(reread.GetFloat("MusicVolume"), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(reread.GetInt("MusicVolume", -1), -1) << "read with the wrong type answers the default";
    EXPECT_EQ(reread.GetString("ab_test"), "group_b");
    EXPECT_FALSE(reread.HasKey("GameRated"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "prefs.json.tmp"));
}

TEST_F(PrefsTest, ABrokenFileStartsEmptyAndIsOnlyReplacedOnTheNextChange) {
    const auto file = m_folder / "prefs.json";
    WriteFileAtomically(file, "{ not json");
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("Vibrations"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not valid JSON"));
    // Opening the broken file must leave its bytes alone, so they can still be recovered until
    // something is set.
    EXPECT_EQ(ReadWholeFile(file), "{ not json");
    prefs.SetInt("Vibrations", 0);
    // The stored 0 differs from the default 5, so a lost value would show.
    EXPECT_EQ(Prefs(file).GetInt("Vibrations", 5), 0);
}

TEST_F(PrefsTest, TheApplicationKeepsItsPreferencesInTheDataFolder) {
    Application::Preferences().SetInt("Notifications", 1);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "prefs.json"));
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [](std::uint64_t seed) {
        // The generator's state is shared, so each draw starts by seeding it again.
        Random::Seed(seed);
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::Range(0, 1000));
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        // The upper bound is excluded: 3 must not come up in any draw.
        const int r = Random::Range(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 3);
    }
    // An empty range answers its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

} // namespace
} // namespace engine::testing

/*
 * Runs GameplaySettings against a preferences file in the test's folder. Stored values are used
 * when their type and range are right, and defaults otherwise; the setters bring volumes into
 * range, store at once and, for the two volumes, announce the change. A test that needs earlier
 * preferences writes the file before it creates the component that reads it.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/PostProcessing.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/settings/GameplaySettings.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace bridgehold::testing {
namespace {

class GameplaySettingsTest : public engine::testing::EngineTest {
protected:
    GameplaySettings& Settings() { return m_engine.CreateObject("Settings").AddComponent<GameplaySettings>(); }

    // The preferences file as another run left it, read by this run from the start.
    void WritePrefs(const std::string& json) { engine::WriteFileAtomically(m_folder / "prefs.json", json); }

    // Counts lines and not matches within one, so a result of 1 means that a single warning holds
    // the whole fragment.
    static int WarningsAbout(const std::string& fragment) {
        int count = 0;
        for (const engine::LogLine& line : engine::Log::Lines()) {
            count += line.level == engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GameplaySettingsTest, WithoutPreferencesTheDefaultsHoldAndTheLookFollowsTheDevicesMemory) {
    const GameplaySettings& settings = Settings();
    EXPECT_FLOAT_EQ(settings.SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.6f);
    EXPECT_TRUE(settings.Notifications());
    EXPECT_TRUE(settings.Vibrations());
    // Compared with the same rule on the same machine, as the default differs with memory.
    EXPECT_EQ(settings.PostProcess(),
              GameplaySettings::PostProcessByDefault(engine::Application::DeviceMemoryMegabytes()));
    EXPECT_EQ(engine::PostProcessing::Enabled(), settings.PostProcess()) << "the camera rig starts from it";
    EXPECT_FALSE(engine::Application::Preferences().HasKey(GameplaySettings::PostFxKey)) << "reading writes nothing";

    const int threshold = ContentImportManager::Instance().GetDataInt("Settings", "PostProcessMinimumRam", "Value");
    // A threshold of 0 would wrap around to the largest 64-bit number in the subtraction below.
    // The threshold itself is included: a device with exactly that much memory gets
    // post-processing.
    ASSERT_GT(threshold, 0);
    EXPECT_FALSE(GameplaySettings::PostProcessByDefault(static_cast<std::uint64_t>(threshold) - 1));
    EXPECT_TRUE(GameplaySettings::PostProcessByDefault(static_cast<std::uint64_t>(threshold)));
}

TEST_F(GameplaySettingsTest, ChangesAreStoredAtOnceAndReadBackByTheNextRun) {
    GameplaySettings& settings = Settings();
    int soundChanges = 0;
    int musicChanges = 0;
    const engine::Subscription sound = settings.OnSoundChange.Subscribe([&] { ++soundChanges; });
    const engine::Subscription music = settings.OnMusicChange.Subscribe([&] { ++musicChanges; });
    settings.SetSoundVolume(0.25f);
    settings.SetMusicVolume(1.5f);
    settings.SetNotifications(false);
    settings.SetVibrations(false);
    settings.SetPostProcess(false);
    EXPECT_EQ(soundChanges, 1);
    EXPECT_EQ(musicChanges, 1);
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 1.0f) << "brought into 0..1 before it is stored";
    EXPECT_FALSE(engine::PostProcessing::Enabled()) << "applied without a camera rig too";

    // A second reader on the same file sees what is on disk, not what the settings hold in memory,
    // and no save was asked for in between.
    const engine::Prefs stored(m_folder / "prefs.json");
    EXPECT_FLOAT_EQ(stored.GetFloat(GameplaySettings::SoundVolumeKey), 0.25f);
    EXPECT_FLOAT_EQ(stored.GetFloat(GameplaySettings::MusicVolumeKey), 1.0f);
    // With -1 for a missing key, a 0 can come only from a stored value.
    for (const char* key : {GameplaySettings::NotificationsKey, GameplaySettings::VibrationsKey, GameplaySettings::PostFxKey}) {
        EXPECT_EQ(stored.GetInt(key, -1), 0) << key;
    }
}

TEST_F(GameplaySettingsTest, ValuesOutOfRangeOrOfTheWrongTypeReadAsTheDefaultsInOneReport) {
    // The first four break one rule each: 1.5 is above 1, loud is text, 7 is neither 0 nor 1, and
    // a flag must be an int. The float 0 of Vibrations would read as off if its type were ignored.
    WritePrefs(R"({
        "SoundVolume": {"type": "float", "value": 1.5},
        "MusicVolume": {"type": "string", "value": "loud"},
        "Notifications": {"type": "int", "value": 7},
        "Vibrations": {"type": "float", "value": 0},
        "PostFx": {"type": "int", "value": 0}
    })");
    const GameplaySettings& settings = Settings();
    EXPECT_FLOAT_EQ(settings.SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(settings.MusicVolume(), 0.6f);
    EXPECT_TRUE(settings.Notifications());
    EXPECT_TRUE(settings.Vibrations());
    EXPECT_FALSE(settings.PostProcess()) << "a good value among bad ones is kept";
    EXPECT_EQ(WarningsAbout("GameplaySettings"), 1);
    EXPECT_EQ(WarningsAbout("SoundVolume, MusicVolume, Notifications, Vibrations"), 1);
}

} // namespace
} // namespace bridgehold::testing

/*
 * Checks sound effects, button clicks and background music against a null audio device whose
 * voices and played clips can be read back. The base fixture installs that device and adds the
 * settings component, then a test builds its sources, moves the engine on with Frames and compares
 * the volume in the settings with what the sources and running voices report. The music fixture
 * adds one looping source, so its tests set the starting volume before they run the first frame.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "src/settings/GameplaySettings.h"
#include "src/sound/MusicManager.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundPlayer.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace bridgehold::testing {
namespace {

class SoundTest : public engine::testing::EngineTest {
protected:
    SoundTest() {
        // Member initialisers run before this body, so the device already exists here. The fixture
        // keeps its own shared pointer to read what the engine plays.
        engine::Audio::SetBackend(m_backend);
        m_settings = &m_engine.CreateObject("Settings").AddComponent<GameplaySettings>();
    }

    engine::Ref<engine::AudioSource> Source(engine::SceneObject& parent, const char* clip, float seconds, bool loop) {
        auto& source = m_engine.CreateObject(clip, &parent).AddComponent<engine::AudioSource>();
        // The clip takes the same name as its object, and VoiceVolumes later finds the running
        // voices by that name.
        source.SetClip(engine::Audio::Clips().Register(engine::AudioClip(clip, seconds)));
        source.SetLoop(loop);
        return engine::RefTo(source);
    }

    // The volume the device plays each running voice of that clip at.
    std::vector<float> VoiceVolumes(const std::string& clip) const {
        // The result is empty when no voice plays the clip, so comparing it with a one-element
        // vector also proves that exactly one voice is running.
        std::vector<float> volumes;
        for (const auto& [id, voice] : m_backend->Voices()) {
            if (voice.clip == clip) {
                volumes.push_back(voice.volume);
            }
        }
        return volumes;
    }

    std::shared_ptr<engine::NullAudioBackend> m_backend = std::make_shared<engine::NullAudioBackend>();
    GameplaySettings* m_settings = nullptr;
};

TEST_F(SoundTest, TheSoundVolumeReachesEverySourceAtOnceAndASoundPastTheListWarnsOnce) {
    engine::SceneObject& object = m_engine.CreateObject("Sounds");
    auto& sounds = object.AddComponent<SoundManager>();
    // Two sources are listed on purpose: the MortarShoot and TurretShoot requests further down
    // have no entry to play.
    sounds.m_sounds = {Source(object, "CrateDestroy", 1, false), Source(object, "CrateDrop", 1, false)};
    m_settings->SetSoundVolume(0.5f);
    Frames(1);
    sounds.PlaySound(Sound::CrateDrop);
    EXPECT_EQ(VoiceVolumes("CrateDrop"), std::vector<float>{0.5f});

    m_settings->SetSoundVolume(0.2f);
    for (const auto& source : sounds.m_sounds) {
        EXPECT_FLOAT_EQ(source->Volume(), 0.2f) << source->Clip()->Name();
    }
    EXPECT_EQ(VoiceVolumes("CrateDrop"), std::vector<float>{0.2f}) << "a sound already playing follows too";

    const std::size_t played = m_backend->Played().size();
    sounds.PlaySound(Sound::MortarShoot);
    sounds.PlaySound(Sound::TurretShoot);
    EXPECT_EQ(m_backend->Played().size(), played);
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        // A matching line adds 1 and any other adds 0. Two failed requests must still leave a
        // single warning.
        warnings += line.level == engine::LogLevel::Warning && line.text.find("SoundManager") != std::string::npos;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(SoundTest, AButtonWithASoundPlaysItWhenClicked) {
    engine::SceneObject& object = m_engine.CreateObject("Sounds");
    auto& sounds = object.AddComponent<SoundManager>();
    for (const char* name : SoundNames) {
        sounds.m_sounds.push_back(Source(object, name, 0.5f, false));
    }
    engine::SceneObject& buttonObject = m_engine.CreateObject("Button");
    auto& button = buttonObject.AddComponent<engine::Button>();
    buttonObject.AddComponent<SoundPlayer>().SoundType = Sound::UIWindowOpen;
    Frames(1);
    button.Click();
    // A fatal check, because calling back() on an empty list is undefined.
    ASSERT_FALSE(m_backend->Played().empty());
    EXPECT_EQ(m_backend->Played().back().clip, "UIWindowOpen");
}

class MusicTest : public SoundTest {
protected:
    MusicTest() {
        engine::SceneObject& object = m_engine.CreateObject("Music");
        auto& music = object.AddComponent<MusicManager>();
        // The 60 second clip outlasts the longest test here, which runs about 25 seconds.
        music.m_music = {Source(object, "Music", 60, true)};
        m_music = music.m_music.front();
    }

    engine::Ref<engine::AudioSource> m_music;
};

TEST_F(MusicTest, TheMusicFadesInOverTwentySecondsAndStopsAtThePlayersVolume) {
    m_settings->SetMusicVolume(0.6f);
    Frames(1);
    ASSERT_TRUE(m_music->IsPlaying());
    Frames(300, 1.0f / 30);  // ten seconds
    // The fade climbs towards 1, not towards the player's volume: 10 of 20 seconds give 0.5, where
    // half of 0.6 would be 0.3.
    EXPECT_NEAR(m_music->Volume(), 0.5f, 0.01f);
    Frames(150, 1.0f / 30);
    // After 15 seconds the bare fade would stand at 0.75, so this shows the cap at 0.6, reached
    // after about 12 seconds.
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.6f) << "not a frame's step above it";
    Frames(300, 1.0f / 30);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.6f);
    EXPECT_EQ(VoiceVolumes("Music"), std::vector<float>{0.6f});
}

TEST_F(MusicTest, AVolumeSetDuringTheFadeAppliesAtOnceAndEndsIt) {
    m_settings->SetMusicVolume(1.0f);
    Frames(1);
    Frames(150, 1.0f / 30);  // five seconds: a quarter of the way
    ASSERT_NEAR(m_music->Volume(), 0.25f, 0.01f);
    m_settings->SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.8f);
    // Had the fade gone on, seven of twenty seconds would put the volume at about 0.35.
    Frames(60, 1.0f / 30);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.8f) << "the fade never pulls it back down";
}

} // namespace
} // namespace bridgehold::testing

/*
 * Checks how an audio source starts, ends, pauses and silences its sounds, using a backend that
 * plays nothing but keeps records. A source is given a clip and told to play; the test then looks
 * at two records, the sounds ever started and the voices still held. Frames of known length stand
 * in for real time, so a clip ends after a known number of them. The backend and the clip library
 * are shared by the whole process, so the fixture sets both up anew before each test.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioError.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>
#include <memory>

namespace engine::testing {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // The library outlives a single test and refuses a name it already has, so it is cleared
    // before the two clips are registered. The backend member is already made when this body runs.
    AudioSourceTest() {
        Audio::SetBackend(backend);
        Audio::Clips().Clear();
        shot = Audio::Clips().Register(AudioClip("TurretShoot", 0.5f));
        music = Audio::Clips().Register(AudioClip("Default", 2.0f));
    }

    AudioSource& MakeSource(std::shared_ptr<const AudioClip> clip = nullptr, bool loop = false) {
        auto& source = CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }

    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    std::shared_ptr<const AudioClip> shot;
    std::shared_ptr<const AudioClip> music;
};

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthOfRealTimeEvenWithGameTimeFrozen) {
    AudioSource& source = MakeSource(shot);
    // With the time scale at 0 game time stands still, so the clip of 0.5 seconds can end after
    // two frames only if its sound is timed by the unscaled clock.
    Time::SetTimeScale(0);
    source.Play();
    ASSERT_EQ(backend->Played().size(), 1u);
    const auto& played = backend->Played().front();
    EXPECT_EQ(played.clip, "TurretShoot");
    EXPECT_FALSE(played.oneShot);
    EXPECT_FALSE(played.loop);

    Frames(1, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    Frames(1, 0.25f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Voices().empty()) << "the ended sound's voice is released";
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    AudioSource& source = MakeSource(music, true);
    source.Play();
    // 7.5 seconds, well past the 2 of the clip, and still the same single voice.
    Frames(30, 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_TRUE(backend->Voices().begin()->second.loop);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Voices().empty());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
    AudioSource& source = MakeSource(music, true);
    source.SetVolume(0.8f);
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot);
    ASSERT_EQ(backend->Played().size(), 3u);
    EXPECT_TRUE(backend->Played()[1].oneShot);
    // A one-shot's own volume is multiplied by its source's: 0.8 * 0.5 = 0.4. Left out, it counts
    // as 1.
    EXPECT_FLOAT_EQ(backend->Played()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(backend->Played()[2].volume, 0.8f);

    source.Play();
    EXPECT_EQ(backend->Voices().size(), 3u) << "restarting the clip leaves the one-shots playing";
    // The two one-shots last 0.5 seconds and so end with the second frame, leaving the looping
    // music.
    Frames(2, 0.25f);
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_EQ(backend->Voices().begin()->second.clip, "Default");

    source.PlayOneShot(shot);
    source.Stop();
    EXPECT_TRUE(backend->Voices().empty()) << "Stop silences the one-shots too";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndFollowedByPlayingSounds) {
    const struct {
        float volume;
        // Volumes are held between 0 and 1, and a value that is not a number becomes silence.
        float expected;
    } cases[] = {{-1.0f, 0.0f}, {0.3f, 0.3f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    AudioSource& source = MakeSource(music, true);
    source.Play();
    source.PlayOneShot(shot, 0.5f);
    for (const auto& c : cases) {
        source.SetVolume(c.volume);
        EXPECT_FLOAT_EQ(source.Volume(), c.expected) << c.volume;
        // Both voices are still playing, as no frame runs in this test. The one-shot keeps its
        // factor of 0.5 through each change of its source's volume.
        for (const auto& [id, voice] : backend->Voices()) {
            EXPECT_FLOAT_EQ(voice.volume, voice.oneShot ? c.expected * 0.5f : c.expected) << c.volume;
        }
    }
    source.SetVolume(0.6f);
    // The factor of 3 is cut to 1 before it is multiplied, which leaves the source's own 0.6.
    source.PlayOneShot(shot, 3.0f);
    EXPECT_FLOAT_EQ(backend->Played().back().volume, 0.6f) << "a one-shot is never louder than its source";
}

TEST_F(AudioSourceTest, MissingOrUnplayableSoundsWarnAndPlayNothing) {
    EXPECT_EQ(Audio::Clips().Find("Fanfare"), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "audio clip 'Fanfare' doesn't exist"));

    // The missing clip arrives here as null, and playing it must warn instead of failing. With a
    // clip set but the component off, Play must still start nothing, for another reason and with
    // another warning.
    AudioSource& source = MakeSource(Audio::Clips().Find("Fanfare"));
    source.Play();
    source.PlayOneShot(nullptr);
    source.SetClip(shot);
    source.SetEnabled(false);
    source.Play();
    EXPECT_TRUE(backend->Played().empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has no clip"));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "is switched off"));

    // The fixture has already registered this name; a different length does not make it a
    // different clip.
    EXPECT_THROW(Audio::Clips().Register(AudioClip("TurretShoot", 1.0f)), AudioError);
    EXPECT_THROW(AudioClip("Silence", 0.0f), AudioError);
    EXPECT_THROW(AudioClip("Silence", nullptr), AudioError);
    EXPECT_THROW(AudioClip("Silence", std::make_shared<const AudioSamples>(AudioSamples{44100, {}})), AudioError);
    EXPECT_THROW(AudioClip("Silence", std::make_shared<const AudioSamples>(AudioSamples{0, {1, 2}})), AudioError);
    EXPECT_THROW(Audio::SetBackend(nullptr), AudioError);
}

TEST_F(AudioSourceTest, PausedSoundHoldsItsPlaceAndSwitchingOffStopsIt) {
    AudioSource& source = MakeSource(shot);
    source.Play();
    Frames(1, 0.25f);
    source.Pause();
    // Two seconds pass, four times the clip's length, yet the paused voice is kept and its time
    // stands still. After the pause one quarter second is enough to end it: 0.25 + 0.25 = 0.5.
    Frames(8, 0.25f);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_TRUE(backend->Voices().begin()->second.paused);

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Frames(1, 0.25f);
    EXPECT_FALSE(source.IsPlaying()) << "the quarter second left has played";

    source.Play();
    // Switching the object off releases the voice in the middle of its sound.
    source.Object().SetActive(false);
    EXPECT_TRUE(backend->Voices().empty());
}

TEST_F(AudioSourceTest, SoundsOfAReplacedBackendDoNotReachTheNewOne) {
    AudioSource& old = MakeSource(music, true);
    old.Play();
    auto next = std::make_shared<NullAudioBackend>();
    Audio::SetBackend(next);
    AudioSource& fresh = MakeSource(music, true);
    fresh.Play();
    ASSERT_EQ(next->Voices().size(), 1u);
    // The test rests on this: with equal ids, a source that passed its old id to the new backend
    // would stop or silence the wrong sound.
    ASSERT_EQ(next->Voices().begin()->first, backend->Voices().begin()->first) << "both backends count from 1";

    old.Stop();
    old.SetVolume(0);
    EXPECT_EQ(next->Voices().size(), 1u);
    // The fresh source was given no volume, so 1 is what it started with, and the 0 set on the old
    // one has not reached it.
    EXPECT_FLOAT_EQ(next->Voices().begin()->second.volume, 1.0f);
}

} // namespace
} // namespace engine::testing

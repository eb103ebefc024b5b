#include "tests/engine/audio/WaveOutput.h"
#include "tests/engine/core/EngineFixture.h"

#include "assets/sounds/GeneratedSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/openal/AudioDevice.h"
#include "engine/core/Application.h"

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace engine::testing {
namespace {

using namespace std::chrono_literals;

// The wave output mixes in real time, so a test lets each sound play out on the clock.
class OpenAlTest : public EngineTest {
protected:
    OpenAlTest() {
        WaveOutput::Configure();
        // Made once for the process: a sanitizer build takes a while over them.
        static const std::vector<AudioClip> sounds = assets::GenerateSounds();
        for (const AudioClip& clip : sounds) {
            Audio::Clips().Register(clip);
        }
    }

    // Opens the wave output as the game's device; false when OpenAL cannot open even that.
    bool OpenDevice() {
        device.emplace();
        return device->Open();
    }

    // Closing the device finishes the WAV file; the game's backend goes with it.
    std::vector<float> CloseAndReadMix() {
        Audio::SetBackend(std::make_shared<NullAudioBackend>());
        device.reset();
        return WaveOutput::ReadMix();
    }

    AudioSource& Speaker(const char* clip, bool loop = false) {
        auto& source = CreateObject(clip).AddComponent<AudioSource>();
        source.SetClip(Audio::Clips().Find(clip));
        source.SetLoop(loop);
        return source;
    }

    std::optional<AudioDevice> device;
};

#define OPEN_WAVE_DEVICE_OR_SKIP()                                                                                      \
    if (!OpenDevice()) {                                                                                                \
        GTEST_SKIP() << "OpenAL cannot open its wave output here, so nothing can be heard: " << Log::Lines().back().text; \
    }

TEST_F(OpenAlTest, TurretShotIsHeardAtTheSoundVolumeAndHalfAsLoudAtHalfOfIt) {
    OPEN_WAVE_DEVICE_OR_SKIP();
    AudioSource& turret = Speaker("TurretShoot");
    const float length = turret.Clip()->Length();
    turret.SetVolume(0.8f);
    turret.Play();
    std::this_thread::sleep_for(std::chrono::duration<float>(length + 0.12f));
    turret.SetVolume(0.4f);
    turret.Play();
    std::this_thread::sleep_for(std::chrono::duration<float>(length + 0.12f));
    const std::vector<float> mix = CloseAndReadMix();

    // Each shot measured over its own length from its first loud sample.
    const auto shot = static_cast<std::size_t>(length * WaveOutput::SampleRate());
    const std::size_t first = FirstLoud(mix, 0, 0.01f);
    ASSERT_LT(first, mix.size()) << "the shot is silent";
    const std::size_t second = FirstLoud(mix, first + shot, 0.01f);
    ASSERT_LT(second, mix.size()) << "the second shot is silent";
    const double loud = Rms(mix, first, shot);
    const double quiet = Rms(mix, second, shot);
    EXPECT_GT(loud, 0.05) << "a shot at 0.8 is barely audible";
    EXPECT_NEAR(quiet / loud, 0.5, 0.05);
}

// Plays the music in steps of a quarter of a second, each step begun by a change.
class SteppedMusicTest : public OpenAlTest {
protected:
    static constexpr auto kStep = std::chrono::milliseconds(250);

    template <class... Changes>
    void Play(Changes... changes) {
        music = &Speaker(assets::kMusicClip, true);
        music->SetVolume(0.8f);
        music->Play();
        std::this_thread::sleep_for(kStep);
        (Step(changes), ...);
        mix = CloseAndReadMix();
        start = FirstLoud(mix, 0, 0.01f);
    }

    // Each step's loudness taken in its middle, well away from the edges where the device's
    // buffering blurs the clock.
    double Loudness(int step) const {
        const auto length = static_cast<std::size_t>(std::chrono::duration<float>(kStep).count() * WaveOutput::SampleRate());
        return Rms(mix, start + step * length + length / 4, length / 2);
    }

    AudioSource* music = nullptr;
    std::vector<float> mix;
    std::size_t start = 0;

private:
    template <class Change>
    void Step(Change change) {
        change();
        device->Watch();
        std::this_thread::sleep_for(kStep);
    }
};

TEST_F(SteppedMusicTest, AVolumeChangeReachesTheLoopWhilePlaying) {
    OPEN_WAVE_DEVICE_OR_SKIP();
    Play([&] { music->SetVolume(0); }, [&] { music->SetVolume(0.8f); });
    ASSERT_LT(start, mix.size()) << "the music is silent";
    EXPECT_GT(Loudness(0), 0.02);
    EXPECT_LT(Loudness(1), 0.001) << "the volume set to 0 did not reach the playing loop";
    EXPECT_GT(Loudness(2), 0.02);
}

TEST_F(SteppedMusicTest, TheBackgroundAndAPauseSilenceTheLoopUntilItComesBack) {
    OPEN_WAVE_DEVICE_OR_SKIP();
    Play([] { Application::SetPaused(true); }, [] { Application::SetPaused(false); }, [&] { music->Pause(); });
    ASSERT_LT(start, mix.size()) << "the music is silent";
    EXPECT_LT(Loudness(1), 0.001) << "the game in the background is heard";
    EXPECT_GT(Loudness(2), 0.02) << "the game back from the background stays silent";
    EXPECT_LT(Loudness(3), 0.001) << "the paused loop plays on";
}

TEST_F(OpenAlTest, ADeviceThatFailsMidGameLeavesTheGameInSilenceSaidOnce) {
    const WaveOutput::FullDisk fullDisk;
    OPEN_WAVE_DEVICE_OR_SKIP();
    AudioSource& turret = Speaker("TurretShoot");
    turret.Play();
    // The output notices the full disk at its next write.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (!std::dynamic_pointer_cast<NullAudioBackend>(Audio::Backend()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        Frames(1);
        device->Watch();
    }
    const auto silence = std::dynamic_pointer_cast<NullAudioBackend>(Audio::Backend());
    ASSERT_NE(silence, nullptr) << "the failed device is still the game's";
    EXPECT_FALSE(device->IsOpen());

    device->Watch();
    turret.Play();
    Frames(30);
    ASSERT_EQ(silence->Played().size(), 1u) << "the game plays on, in silence";
    EXPECT_EQ(silence->Played().front().clip, "TurretShoot");
    int reports = 0;
    for (const LogLine& line : Log::Lines()) {
        reports += line.text.find("plays on in silence") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace engine::testing

/*
 * Checks that the local haptics service writes each request to the log in place of a real
 * vibration, and that it throws on malformed requests before it logs anything.
 */
#include "engine/services/LocalHaptics.h"
#include "tests/engine/services/ServiceTest.h"

namespace engine {
namespace {

using HapticsTest = testing::ServiceTest;

TEST_F(HapticsTest, PresetsAndWaveformsAreLogged) {
    LocalHaptics haptics;
    haptics.Play(HapticPreset::Success);
    haptics.Vibrate(500);
    haptics.Vibrate(100, 255);
    haptics.VibrateWaveform({0, 20, 10}, {0, 255, 0});
    haptics.Stop();

    std::vector<std::string> texts;
    // The whole log is compared, so an extra line from any call would fail the test as well. A
    // vibration given no amplitude is logged without one.
    for (const auto& line : Log::Lines()) {
        texts.push_back(line.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Haptic preset Success", "Haptic vibration 500 ms",
                                               "Haptic vibration 100 ms at amplitude 255",
                                               "Haptic waveform 0 ms at 0, 20 ms at 255, 10 ms at 0",
                                               "Haptics stopped"}));
}

TEST_F(HapticsTest, BadWaveformsAreRefusedBeforeTheyPlay) {
    struct Case {
        const char* what;
        std::vector<int> durations;
        std::vector<int> amplitudes;
    };
    // Durations and amplitudes pair up by index, need at least one step, and amplitudes run from 0
    // to 255. A duration of 0 is allowed, as the waveform in the test above shows.
    const Case cases[] = {
        {"more durations than amplitudes", {0, 20}, {0}},
        {"more amplitudes than durations", {20}, {0, 255}},
        {"no steps", {}, {}},
        {"a negative duration", {0, -1}, {0, 255}},
        {"an amplitude above 255", {0, 20}, {0, 256}},
        {"a negative amplitude", {0, 20}, {-1, 255}},
    };
    LocalHaptics haptics;
    for (const auto& badCase : cases) {
        EXPECT_THROW(haptics.VibrateWaveform(badCase.durations, badCase.amplitudes), HapticsError) << badCase.what;
    }
    EXPECT_THROW(haptics.Vibrate(-5), HapticsError);
    EXPECT_THROW(haptics.Vibrate(100, 300), HapticsError);
    // Each waveform is checked as a whole first, so a valid first step such as 0 ms at 0 is not
    // logged before the bad second one is found.
    EXPECT_TRUE(Log::Lines().empty());
}

} // namespace
} // namespace engine

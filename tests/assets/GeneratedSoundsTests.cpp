/*
 * Checks the generated sound effects and music by their samples: names and order, loudness,
 * clipping, quiet ends, a smooth music loop and repeatable output. The tests share one set of
 * clips made by Sounds() on first use, and the last test generates a second set to compare with
 * it. The music is found as the last clip, so the order of the names matters.
 */
#include "assets/sounds/GeneratedSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace assets {
namespace {

// The game plays its sounds by these names; the music comes last.
const std::vector<std::string> kExpectedNames{
    "CrateDestroy", "CrateDrop",     "Error",        "Explode",    "GameOver",    "QTEWindow",
    "TowerDestroy", "TowerMerge",    "TurretShoot",  "UIBuyUpgrade", "UITap",     "UIWindowClose",
    "UIWindowOpen", "TeslaShoot",    "MortarShoot",  kMusicClip,
};

// Made once for the suite: a sanitizer build takes a while over it.
const std::vector<engine::AudioClip>& Sounds() {
    static const std::vector<engine::AudioClip> sounds = GenerateSounds();
    return sounds;
}

// Root mean square as a share of 16-bit full scale: samples that are all 16384 give 0.5. An empty
// clip gives 0 / 0, which is not a number and fails the loudness check.
double Rms(const std::vector<std::int16_t>& samples) {
    double sum = 0;
    for (const std::int16_t sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        // Widening to int first lets -32768 become 32768, so a sample at either end of the range
        // fails the clipping check.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(GeneratedSoundsTest, EverySoundIsThereAudibleUnclippedAndStartsAndEndsInSilence) {
    std::vector<std::string> names;
    for (const engine::AudioClip& clip : Sounds()) {
        names.push_back(clip.Name());
        ASSERT_NE(clip.Samples(), nullptr) << clip.Name();
        const std::vector<std::int16_t>& samples = clip.Samples()->samples;
        EXPECT_GT(Rms(samples), 0.05) << clip.Name() << " is too quiet to hear";
        EXPECT_LT(Peak(samples), 32767) << clip.Name() << " clips";
        // The music is exempt because it loops; its join is tested separately.
        if (clip.Name() != kMusicClip) {
            // A sound that starts or stops on a loud sample clicks.
            EXPECT_LT(std::abs(samples.front()), 300) << clip.Name();
            EXPECT_LT(std::abs(samples.back()), 300) << clip.Name();
            EXPECT_LT(clip.Length(), 2.5f) << clip.Name() << " is long for a sound effect";
        }
    }
    // Comparing whole vectors catches a missing, extra, renamed or misplaced clip at once.
    EXPECT_EQ(names, kExpectedNames);
}

TEST(GeneratedSoundsTest, MusicComesRoundWithoutAClick) {
    const std::vector<std::int16_t>& music = Sounds().back().Samples()->samples;
    // The jump from the last sample to the first is no bigger than the loop's own steps.
    double sumOfSteps = 0;
    // Starts at 1 so that every sample has one before it, which makes size - 1 steps. If they
    // average 200, the jump at the join must stay below 800.
    for (std::size_t i = 1; i < music.size(); ++i) {
        sumOfSteps += std::abs(music[i] - music[i - 1]);
    }
    const double usualStep = sumOfSteps / static_cast<double>(music.size() - 1);
    EXPECT_LT(std::abs(music.front() - music.back()), 4 * usualStep);
    EXPECT_GE(Sounds().back().Length(), 10.0f) << "a short loop grows tiresome";
}

TEST(GeneratedSoundsTest, TheSameSamplesEveryTimeAndSilentClipsJustAsLong) {
    const std::vector<engine::AudioClip> again = GenerateSounds();
    const std::vector<engine::AudioClip> silent = SilentSounds();
    ASSERT_EQ(again.size(), Sounds().size());
    ASSERT_EQ(silent.size(), Sounds().size());
    for (std::size_t i = 0; i < Sounds().size(); ++i) {
        EXPECT_EQ(again[i].Samples()->samples, Sounds()[i].Samples()->samples) << Sounds()[i].Name();
        EXPECT_EQ(silent[i].Name(), Sounds()[i].Name());
        EXPECT_EQ(silent[i].Length(), Sounds()[i].Length()) << Sounds()[i].Name();
        // A silent clip has no samples at all but keeps its name and length.
        EXPECT_EQ(silent[i].Samples(), nullptr);
    }
}

} // namespace
} // namespace assets

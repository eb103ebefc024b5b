#include "assets/sounds/GeneratedSounds.h"

#include "assets/sounds/SoundRecipes.h"

#include <array>
#include <memory>

namespace assets {
namespace {

using recipes::kEffectRate;
using recipes::kSoftRate;

struct Entry {
    const char* name;
    float seconds;
    int rate;
    void (*make)(synth::Track& track);
};

constexpr std::array<Entry, 16> kSounds{{
    {"CrateDestroy", 0.6f, kEffectRate, recipes::CrateDestroy},
    {"CrateDrop", 0.75f, kEffectRate, recipes::CrateDrop},
    {"Error", 0.34f, kEffectRate, recipes::Error},
    {"Explode", 0.95f, kEffectRate, recipes::Explode},
    {"GameOver", 2.3f, kSoftRate, recipes::GameOver},
    {"QTEWindow", 0.75f, kEffectRate, recipes::QTEWindow},
    {"TowerDestroy", 1.1f, kEffectRate, recipes::TowerDestroy},
    {"TowerMerge", 0.65f, kEffectRate, recipes::TowerMerge},
    {"TurretShoot", 0.24f, kEffectRate, recipes::TurretShoot},
    {"UIBuyUpgrade", 0.45f, kEffectRate, recipes::UIBuyUpgrade},
    {"UITap", 0.09f, kEffectRate, recipes::UITap},
    {"UIWindowClose", 0.28f, kEffectRate, recipes::UIWindowClose},
    {"UIWindowOpen", 0.28f, kEffectRate, recipes::UIWindowOpen},
    {"TeslaShoot", 0.42f, kEffectRate, recipes::TeslaShoot},
    {"MortarShoot", 0.55f, kEffectRate, recipes::MortarShoot},
    {kMusicClip, recipes::kMusicSeconds, kSoftRate, recipes::Music},
}};

} // namespace

std::vector<engine::AudioClip> GenerateSounds() {
    std::vector<engine::AudioClip> clips;
    clips.reserve(kSounds.size());
    for (const Entry& entry : kSounds) {
        synth::Track track(entry.seconds, entry.rate);
        entry.make(track);
        clips.emplace_back(entry.name, std::make_shared<const engine::AudioSamples>(track.ToSamples()));
    }
    return clips;
}

std::vector<engine::AudioClip> SilentSounds() {
    std::vector<engine::AudioClip> clips;
    clips.reserve(kSounds.size());
    for (const Entry& entry : kSounds) {
        // Worked out as AudioSamples::Seconds does, to the last bit.
        clips.emplace_back(entry.name, static_cast<float>(synth::SampleCount(entry.seconds, entry.rate)) / entry.rate);
    }
    return clips;
}

} // namespace assets

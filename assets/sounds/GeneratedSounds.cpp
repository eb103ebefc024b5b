/*
 * Turns a table of recipes into audio clips. GenerateSounds renders the entries in parallel and
 * then wraps the samples in table order, while SilentSounds reads the same table but takes only
 * names and lengths from it. The two lists therefore agree in order and duration.
 */
#include "assets/sounds/GeneratedSounds.h"

#include "assets/sounds/SoundRecipes.h"
#include "engine/ecs/JobSystem.h"

#include <algorithm>
#include <array>
#include <memory>

namespace assets {
namespace {

using recipes::kEffectRate;
using recipes::kSoftRate;

// The length and rate size the track before `make` is called, so a recipe can ask the track for
// both.
struct Entry {
    const char* name;
    float seconds;
    int rate;
    void (*make)(synth::Track& track);
};

// The count must match the list: with too few entries the rest would hold a null `make`, which
// GenerateSounds would call.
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
    // Each sound is made on its own, so they are made side by side, the music (the longest
    // piece of work, last in the list) first. A few threads are as fast as many here.
    constexpr std::size_t kThreads = 4;
    // Sized before the jobs start, so each writes to a slot of its own and no lock is needed.
    std::vector<engine::AudioSamples> made(kSounds.size());
    engine::ecs::JobSystem jobs(std::min(engine::ecs::JobSystem::DefaultWorkerCount(), kThreads));
    jobs.Run(kSounds.size(), [&](std::size_t task) {
        // Reverses the order: task 0 takes entry 15, the music.
        const std::size_t sound = kSounds.size() - 1 - task;
        synth::Track track(kSounds[sound].seconds, kSounds[sound].rate);
        kSounds[sound].make(track);
        made[sound] = track.ToSamples();
    });
    std::vector<engine::AudioClip> clips;
    clips.reserve(kSounds.size());
    // Runs after all jobs are done; the order of clips does not depend on which finished first.
    for (std::size_t sound = 0; sound < kSounds.size(); ++sound) {
        clips.emplace_back(kSounds[sound].name, std::make_shared<const engine::AudioSamples>(std::move(made[sound])));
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

// What a window run with a sound device spends at start-up on synthesising its sounds: every
// sound effect and the music, made side by side on a few threads (timed on the wall clock, as the
// player waits), and the music alone, the longest piece of that work. The counter is how many
// seconds of sound one second makes.
#include "assets/sounds/GeneratedSounds.h"
#include "assets/sounds/SoundRecipes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GenerateAllSounds(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const std::vector<engine::AudioClip> clips = assets::GenerateSounds();
        benchmark::DoNotOptimize(clips.data());
        seconds = 0;
        for (const engine::AudioClip& clip : clips) {
            seconds += clip.Length();
        }
    }
    state.counters["soundPerWork"] = benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenerateMusic(benchmark::State& state) {
    for (auto _ : state) {
        assets::synth::Track track(assets::recipes::kMusicSeconds, assets::recipes::kSoftRate);
        assets::recipes::Music(track);
        benchmark::DoNotOptimize(track.Samples().data());
    }
    state.counters["soundPerWork"] = benchmark::Counter(assets::recipes::kMusicSeconds * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateMusic)->Unit(benchmark::kMillisecond);

} // namespace

// One whole mid-game wave played headless as the game plays it: the game starts from a save with
// twenty towers on the grid, the wave of about 180 enemies is started as the next-wave button
// starts it, and frames run until the wave is over. The figure is game seconds per second of
// playing, without the game's start and teardown.
#include "apps/bridgehold/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "src/game/GameplayManager.h"
#include "src/waves/WavesManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int kMidGameWave = 57;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Walls at the front, then turrets, teslas and mortars, of middling levels.
const std::vector<int> kTowers = {5, 6, 7, 6, 15, 16, 17, 15, 35, 36, 37, 35, 25, 26, 27, 25, 16, 36, 26, 17};

std::filesystem::path SavedMidGame() {
    const auto folder = std::filesystem::temp_directory_path() / "bridgehold-wave-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const nlohmann::json save = {{"Version", "1.0.0"},
                                 {"Gold", 100000},
                                 {"Premium", 10},
                                 {"WaveNumber", kMidGameWave},
                                 {"GridLevels", std::vector<int>(kTowers.size(), 20)},
                                 {"TowersOnGrid", kTowers},
                                 {"TowersHealth", std::vector<float>(kTowers.size(), 1.0f)},
                                 {"TutorialStep", 3},
                                 {"isTutorialCompleted", true}};
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

// The timed part on its own, so that a profiler can be told to look at it alone.
[[gnu::noinline]] int PlayWave(bridgehold::Runtime& runtime, const bridgehold::WavesManager& waves) {
    int frames = 0;
    for (; frames < 60 * 600 && waves.WaveIsOngoing(); ++frames) {
        runtime.Frame(kFrameSeconds);
    }
    return frames;
}

void WaveGame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        // Each run is a new game in a new engine, which keeps nothing an earlier run left behind.
        auto runtime = std::make_unique<bridgehold::Runtime>(
            engine::EngineConfig{SavedMidGame(), 1}, [] { return std::make_unique<engine::NullRenderBackend>(); });
        runtime->GetRenderer().SetDrawing(false);  // as the headless game runs
        runtime->StartGame();
        for (int frame = 0; frame < 60 * 30 && !bridgehold::GameplayManager::HasLoadedGame(); ++frame) {
            runtime->Frame(kFrameSeconds);
        }
        // The start-up goes on for a moment past the load: the leaderboard's sign-in writes its
        // file (flushed to disk, which on a busy machine waits longer than the whole wave plays)
        // and the loading scene closes half a second later.
        for (int frame = 0; frame < 60; ++frame) {
            runtime->Frame(kFrameSeconds);
        }
        bridgehold::WavesManager* waves = bridgehold::WavesManager::Instance();
        if (waves == nullptr || !waves->TryToStartNext()) {
            state.ResumeTiming();
            state.SkipWithError("the saved game did not load or the wave did not start");
            break;
        }
        state.ResumeTiming();

        const int frames = PlayWave(*runtime, *waves);
        // The game's teardown is not part of playing it.
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
        state.counters["game_seconds"] = static_cast<double>(frames) * kFrameSeconds;
        state.counters["game_seconds_per_second"] =
            benchmark::Counter(static_cast<double>(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
    }
}

} // namespace

BENCHMARK(WaveGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the living scenery costs a frame in the window: the flowing river, the swaying wood and the
// clouds' shadows. WindowScenery/<on>: the whole game in a window from a mid-game save, wave 30
// running, every frame drawn and shown; needs a display (run it under xvfb-run for the software
// renderer). Scenery off is the game as it was before the scenery moved: the clouds' shadows
// switched off and the river, the trees and the clouds left still.
//
// Both runs start the same game from the same save and seed and play the same frames (the
// scenery changes nothing in the fight), so the two frame times compare like for like. The
// machine may be shared: take medians of the repetitions, and run the pair more than once.
#include "bench/WindowWave.h"
#include "engine/animation/Drift.h"
#include "engine/animation/Sway.h"
#include "engine/animation/TextureScroll.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "tests/support/MidGameSave.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

constexpr int kFramesPerSecond = 60;
// The wave's first enemies have reached the grid and the towers fire.
constexpr int kWarmUpFrames = 300;
constexpr int kSeed = 7;

void Visit(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& visit) {
    visit(object);
    for (engine::SceneObject* child : object.GetTransform().Children()) {
        Visit(*child, visit);
    }
}

// The scenery as it stood before it moved: nothing drifts, sways or flows, and no cloud shadow is drawn.
void StillScenery(engine::Engine& engine) {
    Visit(*engine.FindObject("Surroundings"), [](engine::SceneObject& object) {
        if (auto* drift = object.GetComponent<engine::Drift>()) {
            drift->SetEnabled(false);
            object.SetActive(false);
        }
        if (auto* sway = object.GetComponent<engine::Sway>()) {
            sway->SetEnabled(false);
        }
        if (auto* scroll = object.GetComponent<engine::TextureScroll>()) {
            scroll->SetEnabled(false);
        }
    });
}

void WindowScenery(benchmark::State& state) {
    const bool on = state.range(0) != 0;
    const std::unique_ptr<bridgehold::WindowFrontEnd> frontEnd = bridgehold::bench::StartWaveInWindow(
        std::filesystem::temp_directory_path() / "bridgehold-bench-window-scenery", bridgehold::testing::MidGameSave(), kSeed,
        state);
    if (frontEnd == nullptr) {
        return;
    }
    if (!on) {
        StillScenery(frontEnd->GetRuntime().Engine());
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        frontEnd->RunFrame(1.0f / kFramesPerSecond);
    }
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            frontEnd->RunFrame(1.0f / kFramesPerSecond);
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(kFramesPerSecond),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(frontEnd->RendererName());
}

BENCHMARK(WindowScenery)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

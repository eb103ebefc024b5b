// What the fight's effects cost: a second of play in which 200 enemies die, with the effects off
// and on; compare the two of each pair.
//
// Effects/<on>: the gameplay scene's fight without its HUD, drawn into the null backend, every
// part of the frames timed (the effects' updates and draws included).
// WindowEffects/<on>: the whole game in a window from a mid-game save, a wave running, the frame
// drawn and shown; needs a display (run it under xvfb-run for the software renderer). Effects off
// is the game with its effects' object switched off and every particle effect and crater of the
// towers and shells switched off before each frame: no blast, coin, flash, tracer, bolt, smoke or
// crater plays or draws. Only the frames are timed, not the killing and topping up between them.
//
// The crowd is topped up between frames and the dead are chosen the same way in both runs, so
// both play the same fight (the determinism test shows effects change nothing in it); only the
// explosions, sparks and coins differ.
#include "bench/WindowWave.h"
#include "engine/core/Engine.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/towers/mortar/MortarCrater.h"
#include "tests/src/enemies/Battlefield.h"
#include "tests/support/MidGameSave.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace {

using bridgehold::testing::Battlefield;

constexpr int kCrowd = 400;
constexpr int kDeathsPerSecond = 200;
constexpr int kFramesPerSecond = 60;
// Long enough for every pool to have handed out all its objects and the coins to be flying.
constexpr int kWarmUpSeconds = 2;

// Kills enemies until `count` have died this call, the first ones the world enumerates.
void Kill(int count) {
    bridgehold::CombatWorld::GetWorld().CreateQuery().All<bridgehold::EnemyEntity, bridgehold::HealthComponent>().ForEach(
        [&count](bridgehold::HealthComponent& health) {
            if (count > 0 && health.Value > 0) {
                health.Value = 0;
                --count;
            }
        });
}

// One second of play with 200 deaths spread evenly over its frames.
void PlaySecond(Battlefield& field) {
    int killed = 0;
    for (int frame = 1; frame <= kFramesPerSecond; ++frame) {
        const int due = kDeathsPerSecond * frame / kFramesPerSecond;
        Kill(due - killed);
        killed = due;
        field.Frame();
        field.Reinforce(kCrowd);
        field.RepairTowers();
    }
}

void Effects(benchmark::State& state) {
    const bool on = state.range(0) != 0;
    Battlefield field(std::filesystem::temp_directory_path() / (on ? "bridgehold-bench-effects-on" : "bridgehold-bench-effects-off"),
                      1, 1, on ? Battlefield::Effects::On : Battlefield::Effects::Off);
    field.SpreadEnemies(kCrowd);
    for (int second = 0; second < kWarmUpSeconds; ++second) {
        PlaySecond(field);
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        PlaySecond(field);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(kFramesPerSecond),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(Effects)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int LivingEnemies() {
    int living = 0;
    bridgehold::CombatWorld::GetWorld().CreateQuery().All<bridgehold::EnemyEntity, bridgehold::HealthComponent>().ForEach(
        [&living](const bridgehold::HealthComponent& health) { living += health.Value > 0 ? 1 : 0; });
    return living;
}

// New plain enemies on the spawn line for the dead, until `count` are alive.
void TopUp(int count, float spawnZ) {
    for (int living = LivingEnemies(), i = 0; living < count; ++living, ++i) {
        bridgehold::EnemiesRepo::Instance()[i % 3].Create({-3.0f + static_cast<float>(i % 7), 0, spawnZ});
    }
}

// Every effect the towers and their shells show, pooled shells made since included.
void SwitchOffShotEffects(const engine::Engine& engine) {
    for (engine::SceneObject* object : engine.Objects()) {
        if (engine::ParticleEffect* particles = object->GetComponent<engine::ParticleEffect>(); particles != nullptr && particles->Enabled()) {
            particles->SetEnabled(false);
        }
        if (object->GetComponent<bridgehold::MortarCrater>() != nullptr && object->ActiveSelf()) {
            object->SetActive(false);
        }
    }
}

void WindowEffects(benchmark::State& state) {
    const bool on = state.range(0) != 0;
    const std::unique_ptr<bridgehold::WindowFrontEnd> frontEnd = bridgehold::bench::StartWaveInWindow(
        std::filesystem::temp_directory_path() / "bridgehold-bench-window-effects", bridgehold::testing::MidGameSave(), 0,
        state);
    if (frontEnd == nullptr) {
        return;
    }
    engine::Engine& engine = frontEnd->GetRuntime().Engine();
    if (!on) {
        engine.FindObject("Effects")->SetActive(false);
    }
    const float spawnZ = engine.FindObjectsWithTag("SpawnLineFlag").front()->GetTransform().Position().z;
    // Answers the seconds its frames took; adds the processor time they used, the software
    // renderer's threads included, to `processorSeconds`.
    double processorSeconds = 0;
    const auto playSecond = [&] {
        int killed = 0;
        std::chrono::steady_clock::duration framesTook{};
        for (int frame = 1; frame <= kFramesPerSecond; ++frame) {
            const int due = kDeathsPerSecond * frame / kFramesPerSecond;
            Kill(due - killed);
            killed = due;
            if (!on) {
                SwitchOffShotEffects(engine);
            }
            const auto begin = std::chrono::steady_clock::now();
            const std::clock_t processorBegin = std::clock();
            frontEnd->RunFrame(1.0f / kFramesPerSecond);
            processorSeconds += static_cast<double>(std::clock() - processorBegin) / CLOCKS_PER_SEC;
            framesTook += std::chrono::steady_clock::now() - begin;
            TopUp(kCrowd / 2, spawnZ);
        }
        return std::chrono::duration<double>(framesTook).count();
    };
    for (int second = 0; second < kWarmUpSeconds; ++second) {
        playSecond();
    }
    processorSeconds = 0;
    for (auto _ : state) {
        state.SetIterationTime(playSecond());
    }
    // On a machine shared with other work the wall time of a software renderer's frame swings
    // with the load; the processor time it needs much less.
    state.counters["processor_ms"] = benchmark::Counter(processorSeconds * 1000.0 / static_cast<double>(state.iterations()));
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(kFramesPerSecond),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(frontEnd->RendererName());
}

BENCHMARK(WindowEffects)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

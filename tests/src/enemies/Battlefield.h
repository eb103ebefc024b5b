#pragma once
#include "engine/core/Engine.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace engine::ecs {
class World;
}

namespace bridgehold::testing {

// The fight of the gameplay scene: its combat managers, grid, bridge, enemy looks and mortar
// shells, made by the scene's own builders from the shipped tables, with twenty towers of every
// type and a few levels on the grid, and a renderer whose null backend takes the draws. The
// waves, the game flow and the HUD are left out, so nothing but the caller brings enemies or
// ends the game. Both the frame benchmark and the determinism test fight here, so the world
// they measure and the world they check are the same. Only one battlefield may exist at a time.
class Battlefield {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // With effects on, the scene's explosions, sparks and flying coins play and draw.
    enum class Effects { Off, On };

    // The data folder is the engine's and is removed with the battlefield; the seed drives every
    // random choice, the game's and the placement of the enemies alike.
    Battlefield(const std::filesystem::path& dataFolder, std::uint64_t seed, std::size_t workers,
                Effects effects = Effects::Off);
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    // `count` enemies spread over the bridge between the spawn line and the front row, as a
    // wave stretched out over its walk brings them: mostly plain kinds, some bombers, a rare boss.
    void SpreadEnemies(int count);
    // New enemies on the spawn line for the dead, until `count` are alive.
    void Reinforce(int count);
    // Every tower back to full health.
    void RepairTowers();
    // One whole engine frame.
    void Frame() { m_engine.Frame(FrameSeconds); }

    engine::Engine& Engine() { return m_engine; }
    static engine::ecs::World& World();
    // Enemies with health left; the dead stay in the world until the next pass begins.
    static int LivingEnemies();

private:
    // An empty data folder, made before the engine and cleared again after it has gone:
    // preferences left by an earlier run would change the game.
    struct CleanSlate {
        explicit CleanSlate(std::filesystem::path folder);
        ~CleanSlate();
        CleanSlate(const CleanSlate&) = delete;
        CleanSlate& operator=(const CleanSlate&) = delete;
        std::filesystem::path folder;
    };

    void PlaceTowers();
    void Spawn(int ordinal, float z);

    CleanSlate m_slate;
    engine::Engine m_engine;
    engine::NullRenderBackend m_backend;
    engine::Renderer m_renderer;
    float m_spawnLineZ = 0;
    float m_frontRowZ = 0;
    int m_spawned = 0;
};

} // namespace bridgehold::testing

#pragma once
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

#include <functional>
#include <memory>

namespace bridgehold {

// Whether anyone hears a run: only a run with a sound device spends its start-up on synthesising
// the sounds; the others need only know how long each lasts.
enum class GameSounds { Silent, Synthesised };

// Everything one run of the game owns beneath the game itself: the engine, the renderer with its
// backend, the touch input and the outside services. Front ends start the game and advance it a
// frame at a time.
class Runtime {
public:
    // Called once the engine exists: a backend's art may come from the game's content, which
    // belongs to the engine.
    using BackendMaker = std::function<std::unique_ptr<engine::RenderBackend>()>;

    Runtime(engine::EngineConfig config, const BackendMaker& makeBackend);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // Before StartGame: a new game begins with the tutorial unless this says otherwise.
    void SetPlayTutorial(bool play);
    // Registers the game's sounds and the scenes, and loads the first scene.
    void StartGame(GameSounds sounds = GameSounds::Silent);
    // StartGame in two steps, for a front end that shows the loading scene before it spends time
    // on the sounds: the loading scene needs none, the gameplay scene's builders look them up.
    void StartScenes();
    void RegisterSounds(GameSounds sounds);
    void Frame(float deltaSeconds);

    engine::Engine& Engine() { return m_engine; }
    engine::RenderBackend& Backend() { return *m_backend; }
    engine::Renderer& GetRenderer() { return m_renderer; }
    engine::Input& Input() { return m_input; }
    engine::Services& Services() { return m_services; }

private:
    engine::Engine m_engine;
    std::unique_ptr<engine::RenderBackend> m_backend;
    engine::Renderer m_renderer;
    engine::Input m_input;
    engine::Services m_services;
    GameServicesScope m_gameServices{m_engine, m_services};
};

} // namespace bridgehold

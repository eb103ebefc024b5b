/*
 * Builds the parts one game run needs, starts the game and advances it frame by frame. StartGame
 * registers the sounds before the scenes, and Frame runs the engine before it updates the
 * services. The start-up steps make this engine current first, because the calls that follow them
 * name no engine.
 */
#include "apps/bridgehold/Runtime.h"

#include "assets/sounds/GeneratedSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "scenes/Scenes.h"
#include "src/game/GameplayManager.h"

namespace bridgehold {

// Members are initialised in the order they are declared, so the engine exists when makeBackend
// runs and the backend exists when the renderer takes it. The config is copied into the engine
// because its data folder is read again for the services.
Runtime::Runtime(engine::EngineConfig config, const BackendMaker& makeBackend)
    : m_engine(config), m_backend(makeBackend()), m_renderer(m_engine, *m_backend),
      m_services(engine::Services::Local(
          config.dataFolder, engine::ServiceSettings::Load(config.dataFolder / engine::Services::kSettingsFile))) {}

Runtime::~Runtime() = default;

void Runtime::SetPlayTutorial(bool play) { m_engine.Local<TutorialLaunch>().play = play; }

void Runtime::StartGame(GameSounds sounds) {
    RegisterSounds(sounds);
    StartScenes();
}

void Runtime::RegisterSounds(GameSounds sounds) {
    m_engine.MakeCurrent();
    for (engine::AudioClip& clip :
         sounds == GameSounds::Synthesised ? assets::GenerateSounds() : assets::SilentSounds()) {
        // The generated list is a temporary that lives until the loop ends, so its clips can be
        // moved out.
        engine::Audio::Clips().Register(std::move(clip));
    }
}

void Runtime::StartScenes() {
    m_engine.MakeCurrent();
    scenes::RegisterScenes();
    scenes::StartGame();
}

void Runtime::Frame(float deltaSeconds) {
    m_engine.Frame(deltaSeconds);
    // Service callbacks (an ad finishing, a fetch arriving) land between frames, on real time.
    m_services.Update(engine::Time::UnscaledDeltaTime());
}

} // namespace bridgehold

/*
 * Builds a Runtime on a NullRenderBackend, settles the video ending and the tutorial before the
 * game starts, then hands control to a HeadlessSession. The session's frame callback refers to the
 * runtime, so the runtime is declared first and outlives it.
 */
#include "apps/bridgehold/HeadlessFrontEnd.h"

#include "apps/bridgehold/GameCommands.h"
#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Runtime.h"
#include "engine/render/NullRenderBackend.h"

namespace bridgehold {

int RunHeadless(const CommandLine& options, const engine::EngineConfig& config) {
    Runtime runtime(config, [] { return std::make_unique<engine::NullRenderBackend>(); });
    // Nobody sees the picture.
    runtime.GetRenderer().SetDrawing(false);
    SetVideoEnding(runtime.Services(), options.ads);
    runtime.SetPlayTutorial(options.tutorial);
    runtime.StartGame();
    HeadlessSession session([&runtime](float deltaSeconds) { runtime.Frame(deltaSeconds); });
    return session.RunScript(options.script, options.strict);
}

} // namespace bridgehold

/*
 * Writes a save to disk, opens the windowed game on it and drives it by a scripted session up to
 * the press of the next-wave button, so that the caller gets a front end ready to be measured.
 */
#include "bench/WindowWave.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace bridgehold::bench {

std::unique_ptr<WindowFrontEnd> StartWaveInWindow(const std::filesystem::path& dataFolder,
                                                  const nlohmann::ordered_json& save, std::uint64_t seed,
                                                  benchmark::State& state) {
    // Deletes everything already in the folder, so it must hold nothing worth keeping.
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game is built on it.
    std::ofstream(dataFolder / "data.json") << save.dump();
    engine::Log::SetEcho(false);
    engine::EngineConfig config;
    config.dataFolder = dataFolder;
    config.seed = seed;
    std::unique_ptr<WindowFrontEnd> frontEnd;
    try {
        frontEnd = std::make_unique<WindowFrontEnd>(config, WindowFrontEnd::Settings{{540, 960}, false});
    } catch (const WindowError& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    frontEnd->StartGame();
    std::istringstream start("until-loaded\nframes 5\npress NextWaveButton\nframes 5\n");
    std::ostringstream replies;
    frontEnd->Session().Run(start, replies, true);
    return frontEnd;
}

} // namespace bridgehold::bench

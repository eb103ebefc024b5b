// The browser build's entry: the page's files are made ready, then the game starts and runs a
// frame on every animation frame of the page. `bridgehold_command` is the automation protocol
// for the page's script.
#include "apps/bridgehold/WebFrontEnd.h"
#include "engine/core/Log.h"
#include "engine/web/WebStorage.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace {

// The page lives until it is closed, and the game with it.
std::unique_ptr<bridgehold::WebFrontEnd>& Game() {
    static std::unique_ptr<bridgehold::WebFrontEnd> game;
    return game;
}

// The page says why on its loading screen.
EM_JS(void, bh_page_start_failed, (const char* reason), {
    if (typeof Module.onStartFailed === 'function') {
        Module.onStartFailed(UTF8ToString(reason));
    }
});

// The page's protocol function appears now that the game answers it.
EM_JS(void, bh_page_game_started, (), {
    if (typeof Module.onGameStarted === 'function') {
        Module.onGameStarted();
    }
});

// The page's address may say `?tutorial=off`: a new game then starts past the tutorial, as
// `--tutorial off` does on the desktop, for tests and tools.
EM_JS(int, bh_page_plays_tutorial, (), {
    return new URLSearchParams(location.search).get('tutorial') === 'off' ? 0 : 1;
});

constexpr const char* kDataFolder = "/bridgehold";

void OnAnimationFrame() { Game()->AnimationFrame(); }

void Start() {
    try {
        engine::EngineConfig config;
        config.dataFolder = kDataFolder;
        Game() = std::make_unique<bridgehold::WebFrontEnd>(std::move(config));
        Game()->StartGame(bh_page_plays_tutorial() != 0);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("the game cannot start: ") + error.what());
        bh_page_start_failed(error.what());
        return;
    }
    bh_page_game_started();
    emscripten_set_main_loop(OnAnimationFrame, 0, false);
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* bridgehold_command(const char* line) {
    static std::string reply;
    reply = Game() ? Game()->Command(line) : R"({"ok":false,"error":"the game has not started yet"})";
    return reply.c_str();
}

int main() {
    engine::web::WebStorage::Mount(kDataFolder, Start);
    return 0;
}

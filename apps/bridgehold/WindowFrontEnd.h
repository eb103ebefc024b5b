#pragma once
#include "apps/bridgehold/CommandLine.h"
#include "apps/bridgehold/GameWindow.h"
#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Runtime.h"
#include "engine/audio/openal/AudioDevice.h"
#include "engine/input/PointerFingers.h"

#include <memory>
#include <string>

namespace engine {
class GlRenderBackend;
}

namespace bridgehold {

// The game in a desktop window: the runtime drawn through OpenGL ES, letterboxed to 9:16, with
// the mouse as the finger. Its protocol session runs against the window, so a script can take
// screenshots ("screenshot FILE" writes the frame last shown) at any point.
class WindowFrontEnd {
public:
    struct Settings {
        glm::ivec2 windowSize{540, 960};
        bool visible = true;
        bool drawCommandEnds = false;
        // Plays through the system's sound device, when there is one.
        bool sound = false;
    };

    // Throws WindowError when no window can be opened.
    WindowFrontEnd(engine::EngineConfig config, Settings settings);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    Runtime& GetRuntime() { return *m_runtime; }
    // Starts the game with its sounds synthesised when a sound device plays them.
    void StartGame();
    // Frames run through it are 1/60 s of game time each, as in headless runs, so a script
    // plays the same game in a window as without one.
    HeadlessSession& Session() { return *m_session; }
    std::string RendererName() const;

    // Writes the frame last shown as a PNG file. Throws CommandError before the first frame and
    // engine::FileError when the file cannot be written.
    void WriteScreenshot(const std::filesystem::path& file) const;

    // Frames at the display's rate with game time from the real clock, until the window closes
    // or a stop signal comes; then the game is left as a phone's system closes an app.
    void RunUntilClosed();
    // One frame of the given length: events, the game, the picture.
    void RunFrame(float deltaSeconds);

private:
    void OnPointer(const PointerEvent& event);
    bool EndRequested() const;

    GameWindow m_window;
    bool m_drawCommandEnds = false;
    engine::GlRenderBackend* m_backend = nullptr;
    std::unique_ptr<Runtime> m_runtime;
    engine::AudioDevice m_audio;
    std::unique_ptr<HeadlessSession> m_session;
    engine::PointerFingers m_pointers;
};

// What `bridgehold` without --headless does: the game in a window, a screenshot run or a script
// against the window. Returns the exit status.
int RunWindowed(const CommandLine& options, const engine::EngineConfig& config);

} // namespace bridgehold

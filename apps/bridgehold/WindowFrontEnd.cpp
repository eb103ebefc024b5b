/*
 * Runs the game in a desktop window, by the clock, from a script or for one screenshot.
 * RunWindowed builds the front end, sets the options the game must know before it starts, starts
 * it and picks one of those three ways to run. All of them drive RunFrame, which takes window
 * events, draws through the backend and swaps buffers. Window closing and stop signals meet in
 * EndRequested, which both the real-time loop and the command session ask.
 */
#include "apps/bridgehold/WindowFrontEnd.h"

#include "apps/bridgehold/AppLife.h"
#include "apps/bridgehold/GameCommands.h"
#include "apps/bridgehold/StopSignals.h"
#include "apps/bridgehold/ScreenshotFile.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Log.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/Letterbox.h"
#include "engine/render/gl/PngFile.h"
#include "scenes/EnemiesBuilder.h"

#include <nlohmann/json.hpp>


namespace bridgehold {

WindowFrontEnd::WindowFrontEnd(engine::EngineConfig config, Settings settings)
    : m_window(settings.windowSize, settings.visible), m_drawCommandEnds(settings.drawCommandEnds) {
    // The returned unique_ptr hands the backend over; m_backend only borrows it for the window
    // size, the renderer's name and screenshots, and must not outlive its owner's use.
    m_runtime = std::make_unique<Runtime>(std::move(config), [this] {
        auto backend = std::make_unique<engine::GlRenderBackend>(
            std::make_shared<const engine::TextureLibrary>(assets::GenerateArt({scenes::EnemySheetFrames()})));
        m_backend = backend.get();
        return backend;
    });
    if (settings.sound) {
        m_audio.Open();
    }
    // The session and the window handlers below capture `this`, so the front end must stay at one
    // address while they can be called.
    m_session = std::make_unique<HeadlessSession>([this](float deltaSeconds) { RunFrame(deltaSeconds); },
                                                  [this] { return EndRequested(); });
    m_session->Register("screenshot", 1, [this](const HeadlessSession::Arguments& args, nlohmann::ordered_json& reply) {
        WriteScreenshot(args[0]);
        reply["file"] = args[0];
    });
    m_window.SetPointerHandler([this](const PointerEvent& event) { OnPointer(event); });
    // The desktop's focus and minimise are a phone's focus and background.
    m_window.SetFocusHandler([](bool focused) { AppLife::FocusChanged(focused); });
    m_window.SetMinimiseHandler([this](bool minimised) {
        if (minimised) {
            AppLife::SentToBackground();
        } else {
            AppLife::BroughtToForeground(m_window.IsFocused());
        }
    });
}

WindowFrontEnd::~WindowFrontEnd() = default;

// Silent sounds are chosen both when sound was turned off and when the audio device did not open,
// so the game starts either way.
void WindowFrontEnd::StartGame() {
    m_runtime->StartGame(m_audio.IsOpen() ? GameSounds::Synthesised : GameSounds::Silent);
}

std::string WindowFrontEnd::RendererName() const { return m_backend->RendererName(); }

// Shared by the "screenshot" command and the --screenshot run. The path is checked before the
// frame is read back, and an empty frame is refused rather than written.
void WindowFrontEnd::WriteScreenshot(const std::filesystem::path& file) const {
    if (const auto problem = ScreenshotFileProblem(file)) {
        throw CommandError("screenshot: " + *problem);
    }
    const engine::Bitmap frame = m_backend->ReadFrame();
    if (frame.IsEmpty()) {
        throw CommandError("screenshot: no frame has been drawn yet; run 'frames 1' first");
    }
    engine::WritePng(file, frame);
}

void WindowFrontEnd::RunFrame(float deltaSeconds) {
    m_window.PollEvents();
    m_backend->SetWindowSize(m_window.FramebufferSize());
    // With m_drawCommandEnds set, only a frame with none left after it in the command is drawn;
    // the others still advance the game. Without it, every frame is drawn.
    m_runtime->GetRenderer().SetDrawing(!m_drawCommandEnds || m_session->FramesLeftInCommand() == 0);
    m_runtime->Frame(deltaSeconds);
    m_audio.Watch();
    m_window.SwapBuffers();
}

bool WindowFrontEnd::EndRequested() const { return m_window.ShouldClose() || StopSignal() != 0; }

void WindowFrontEnd::RunUntilClosed() {
    double last = m_window.Now();
    while (!EndRequested()) {
        const double now = m_window.Now();
        // Subtracting as doubles before narrowing keeps short steps exact: 10.000 - 9.984 gives
        // 0.016 s. `now` is taken before the frame runs, so the frame's own duration counts in the
        // next step.
        RunFrame(static_cast<float>(now - last));
        last = now;
    }
    // Leaving may still run frames through RunFrame, so the window and runtime must be alive here.
    AppLife::Leave([this](float deltaSeconds) { RunFrame(deltaSeconds); });
}

void WindowFrontEnd::OnPointer(const PointerEvent& event) {
    const glm::ivec2 framebuffer = m_window.FramebufferSize();
    // Uses the same framebuffer size that RunFrame gives the backend, so a point lands on what is
    // drawn under it.
    const glm::vec2 point = engine::Letterbox::Fit(framebuffer).ToLogical(event.position, framebuffer.y);
    switch (event.kind) {
    case PointerEvent::Kind::Down: m_pointers.Down(engine::PointerFingers::kMouse, point); break;
    case PointerEvent::Kind::Move: m_pointers.Move(engine::PointerFingers::kMouse, point); break;
    case PointerEvent::Kind::Up: m_pointers.Up(engine::PointerFingers::kMouse, point); break;
    }
}

// Returns 0 after a screenshot, the script's own status after a script, or StatusAfterStop: 143
// when SIGTERM (15) ended the loop. A screenshot takes precedence if a script is given too.
int RunWindowed(const CommandLine& options, const engine::EngineConfig& config) {
    WindowFrontEnd::Settings settings;
    // A screenshot run is for machines; it needs no window on anyone's screen, nor a speaker.
    settings.visible = !options.screenshot;
    settings.sound = !options.screenshot;
    settings.drawCommandEnds = options.drawCommandEnds;
    WindowFrontEnd frontEnd(config, settings);
    engine::Log::Info("drawing with " + frontEnd.RendererName());
    SetVideoEnding(frontEnd.GetRuntime().Services(), options.ads);
    frontEnd.GetRuntime().SetPlayTutorial(options.tutorial);
    frontEnd.StartGame();

    if (options.screenshot) {
        // Refused before the frames run, not after.
        if (const auto problem = ScreenshotFileProblem(*options.screenshot)) {
            throw CommandError("--screenshot: " + *problem);
        }
        frontEnd.Session().RunFrames(options.frames);
        frontEnd.WriteScreenshot(*options.screenshot);
        return 0;
    }
    if (options.script) {
        return frontEnd.Session().RunScript(options.script, options.strict);
    }
    frontEnd.RunUntilClosed();
    return StatusAfterStop();
}

} // namespace bridgehold

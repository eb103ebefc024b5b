#include "apps/bridgehold/WebFrontEnd.h"

#include "apps/bridgehold/AppLife.h"
#include "assets/GeneratedArt.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/Letterbox.h"
#include "engine/web/WebHaptics.h"
#include "engine/web/WebStorage.h"
#include "scenes/EnemiesBuilder.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace bridgehold {
namespace {

// The page takes its loading screen away and notes when the game first showed itself.
EM_JS(void, bh_page_first_frame, (), {
    if (typeof Module.onFirstFrame === 'function') {
        Module.onFirstFrame();
    }
});

// A tab that comes back after a while asks for one frame of the whole time away; the game is
// paused while hidden, so a long step is only a stall the game should not try to catch up.
constexpr double kLongestFrameMs = 250.0;

} // namespace

WebFrontEnd::WebFrontEnd(engine::EngineConfig config) {
    m_runtime = std::make_unique<Runtime>(std::move(config), [this] {
        // The loading scene's pictures only; FinishStart adds the others behind the logo.
        m_art = std::make_shared<engine::TextureLibrary>(assets::GenerateLoadingArt());
        auto backend = std::make_unique<engine::GlRenderBackend>(m_art);
        m_backend = backend.get();
        return backend;
    });
    m_runtime->Services().haptics = std::make_unique<engine::web::WebHaptics>();
    // The browser's audio starts suspended and is let play on the page's first touch or click.
    m_audio.Open();
    m_session = std::make_unique<HeadlessSession>([this](float deltaSeconds) { RunFrame(deltaSeconds); },
                                                  [] { return false; });
    m_canvas.SetPointerHandler([this](const engine::web::PagePointer& pointer) { OnPointer(pointer); });
    m_canvas.SetVisibilityHandler([this](bool visible) { OnVisibility(visible); });
}

WebFrontEnd::~WebFrontEnd() = default;

void WebFrontEnd::StartGame(bool playTutorial) {
    m_runtime->SetPlayTutorial(playTutorial);
    // The logo shows first; the rest is made behind it (FinishStart).
    m_runtime->StartScenes();
    m_lastFrameMs = emscripten_get_now();
}

void WebFrontEnd::AnimationFrame() {
    const double now = emscripten_get_now();
    // The start's own pieces (FinishStart) are time the logo was on screen: counted in full.
    const double elapsed = std::clamp(now - m_lastFrameMs - m_startWorkMs, 0.0, kLongestFrameMs) + m_startWorkMs;
    m_startWorkMs = 0.0;
    m_lastFrameMs = now;
    RunFrame(static_cast<float>(elapsed / 1000.0));
}

std::string WebFrontEnd::Command(std::string_view line) {
    std::string reply = m_session->Execute(line).reply;
    engine::web::WebStorage::SyncIfWritten();
    return reply;
}

void WebFrontEnd::RunFrame(float deltaSeconds) {
    if (m_shown && !m_soundsRegistered) {
        const double began = emscripten_get_now();
        FinishStart();
        m_startWorkMs += emscripten_get_now() - began;
    }
    m_backend->SetWindowSize(m_canvas.FitToPage());
    m_runtime->Frame(deltaSeconds);
    m_audio.Watch();
    // What the frame saved reaches the browser's storage now, not at some later moment the
    // player may close the tab before.
    engine::web::WebStorage::SyncIfWritten();
    if (!m_shown) {
        m_shown = true;
        bh_page_first_frame();
    }
}

void WebFrontEnd::FinishStart() {
    // In the frames after the first: the logo stands alone for seconds, long before the gameplay
    // scene's builders look up its pictures and sounds. One piece a frame, so the logo's frames
    // stay short.
    if (m_art != nullptr) {
        assets::AddGameArt(*m_art, {scenes::EnemySheetFrames()});
        m_art = nullptr;
    } else {
        m_runtime->RegisterSounds(m_audio.IsOpen() ? GameSounds::Synthesised : GameSounds::Silent);
        m_soundsRegistered = true;
    }
}

void WebFrontEnd::OnPointer(const engine::web::PagePointer& pointer) {
    const glm::ivec2 buffer = m_canvas.Size();
    const glm::vec2 point = engine::Letterbox::Fit(buffer).ToLogical(pointer.position, buffer.y);
    switch (pointer.kind) {
    case engine::web::PagePointer::Kind::Down: m_pointers.Down(pointer.id, point); break;
    case engine::web::PagePointer::Kind::Move: m_pointers.Move(pointer.id, point); break;
    case engine::web::PagePointer::Kind::Up: m_pointers.Up(pointer.id, point); break;
    }
}

void WebFrontEnd::OnVisibility(bool visible) {
    if (visible) {
        AppLife::BroughtToForeground(true);
        m_lastFrameMs = emscripten_get_now();
        return;
    }
    // A hidden page gets no more frames until it is shown, and may never be shown again: the
    // game goes to the background and runs the frame that saves, as when the desktop window closes.
    AppLife::Leave([this](float deltaSeconds) { RunFrame(deltaSeconds); });
}

} // namespace bridgehold

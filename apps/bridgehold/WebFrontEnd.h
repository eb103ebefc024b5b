#pragma once
#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Runtime.h"
#include "engine/audio/openal/AudioDevice.h"
#include "engine/input/PointerFingers.h"
#include "engine/web/WebCanvas.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GlRenderBackend;
class TextureLibrary;
}

namespace bridgehold {

// The game in a browser page: the runtime drawn through WebGL 2 on the page's canvas, letterboxed
// to 9:16, with every touch and the mouse as fingers, the page's hide and show as the phone's
// background and foreground, its files in the browser's persistent storage. The page drives it
// with the automation protocol too: each command runs at once, its frames 1/60 s each.
class WebFrontEnd {
public:
    // Throws engine::web::WebError without WebGL 2.
    explicit WebFrontEnd(engine::EngineConfig config);
    ~WebFrontEnd();
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    void StartGame(bool playTutorial);
    // One frame of the display's rate: game time from the real clock since the frame before.
    void AnimationFrame();
    // One protocol command line; its JSON reply.
    std::string Command(std::string_view line);

private:
    void RunFrame(float deltaSeconds);
    void FinishStart();
    void OnPointer(const engine::web::PagePointer& pointer);
    void OnVisibility(bool visible);

    engine::web::WebCanvas m_canvas;
    engine::GlRenderBackend* m_backend = nullptr;
    // The backend's pictures while the game's are still to be added to the loading scene's.
    std::shared_ptr<engine::TextureLibrary> m_art;
    std::unique_ptr<Runtime> m_runtime;
    engine::AudioDevice m_audio;
    std::unique_ptr<HeadlessSession> m_session;
    engine::PointerFingers m_pointers;
    double m_lastFrameMs = 0.0;
    // What FinishStart took since the last animation frame.
    double m_startWorkMs = 0.0;
    bool m_shown = false;
    bool m_soundsRegistered = false;
};

} // namespace bridgehold

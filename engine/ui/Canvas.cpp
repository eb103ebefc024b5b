/*
 * Relates canvas units to screen pixels: an overlay canvas needs only the scale factor, a
 * world-space one its transform and camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Object().GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    return scaler != nullptr && scaler->Enabled() ? scaler->ScaleFactor() : 1.0f;
}

// At factor 1.5, a screen 1920 pixels wide is 1280 units.
glm::vec2 Canvas::Size() const { return Screen::Size() / ScaleFactor(); }

std::optional<glm::vec2> Canvas::RootToScreen(const glm::vec2& point) const {
    if (m_renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
        return point * ScaleFactor();
    }
    const ICanvasCamera* camera = m_worldCamera.Get();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(GetTransform().TransformPoint(glm::vec3(point, 0.0f)));
    // A point behind the camera has no place on screen.
    if (screen.z <= 0) {
        return std::nullopt;
    }
    return glm::vec2(screen.x, screen.y);
}

} // namespace engine

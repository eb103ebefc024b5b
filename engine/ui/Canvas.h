#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ICanvasCamera.h"

#include <glm/vec2.hpp>

#include <optional>

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree (with a RectTransform on the same object). A screen-space canvas covers
// the screen; a world-space canvas is a box in the scene, seen through its camera. Canvases with
// a higher sorting order are drawn over those with a lower one; a canvas nested in another keeps
// its parent's layout but has its own sorting order. Switching the component off hides
// everything under it.
class Canvas : public Component {
public:
    CanvasRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { m_renderMode = mode; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // The camera of a world-space canvas; a canvas whose camera is gone is not on screen.
    ICanvasCamera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Ref<ICanvasCamera> camera) { m_worldCamera = std::move(camera); }

    // Screen pixels per canvas unit: the CanvasScaler's factor, or 1 without one.
    float ScaleFactor() const;
    // The size of a screen-space canvas in its own units.
    glm::vec2 Size() const;
    // A point in the units of this canvas's root rect to screen pixels.
    std::optional<glm::vec2> RootToScreen(const glm::vec2& point) const;

private:
    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    Ref<ICanvasCamera> m_worldCamera;
};

} // namespace engine

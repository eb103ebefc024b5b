#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

// The top bar, which slides up out of the screen while a window or mode is open. Its anchors
// make anchored position 0 the hidden place; half its height down is the shown one.
class TopPanelView : public engine::Component {
public:
    static constexpr float MoveInSeconds = 0.21f;
    static constexpr float MoveInDelaySeconds = 0.1f;
    static constexpr float MoveOutSeconds = 0.31f;

    engine::Ref<engine::SceneObject> m_upperCanvas;
    engine::Ref<engine::RectTransform> m_topBar;

    float RectHeight() const;
    void MoveIn();
    void MoveOut();
    // The bar was last moved in (it starts in).
    bool IsIn() const { return m_isIn; }

private:
    engine::Tween m_tween;
    bool m_isIn = true;
};

} // namespace bridgehold

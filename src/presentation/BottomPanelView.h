#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

// The bottom bar with the next-wave button, and the places of the grid-upgrade and repair mode
// buttons beside it. Windows send the bar and the buttons out; the two modes send only the bar
// out, so that their buttons stay on screen to leave the mode. Anchored position 0 is the hidden
// place of the bar, half its height up the shown one.
class BottomPanelView : public engine::Component {
public:
    static constexpr float MoveInSeconds = 0.21f;
    static constexpr float MoveInDelaySeconds = 0.1f;
    static constexpr float MoveOutSeconds = 0.31f;
    static constexpr float ButtonShownY = 120;
    static constexpr float ButtonHiddenY = -120;

    engine::Ref<engine::SceneObject> m_bottomCanvas;
    engine::Ref<engine::RectTransform> m_bottomBar;
    // Empty until the modes have their buttons.
    engine::Ref<engine::RectTransform> m_gridUpgradeButton;
    engine::Ref<engine::RectTransform> m_repairButton;

    void MoveInWithButtons();
    void MoveOutWithButtons();
    void MoveInWithoutButtons();
    void MoveOutWithoutButtons();
    // The bar was last moved in (it starts in).
    bool IsIn() const { return m_isIn; }

private:
    // Every move first stops the moves still playing, so that a stale completion cannot hide
    // what a later move shows.
    void StopTweens();
    void MoveBar(float y, float seconds, float delay, bool showCanvasAtEnd);
    void MoveButton(engine::RectTransform* button, float y, float seconds);
    void ShowCanvas(bool shown) const;
    float BarShownY() const;

    std::vector<engine::Tween> m_tweens;
    bool m_isIn = true;
};

} // namespace bridgehold

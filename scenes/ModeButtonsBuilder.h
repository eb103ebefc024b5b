#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold {
class BottomPanelView;
class GlobalReferenceManager;
} // namespace bridgehold

namespace bridgehold::scenes {

// The grid-upgrade and repair mode buttons on either side of the next-wave button, the grid
// mode's level selector and its hint, all on the bottom canvas.
void BuildModeButtons(engine::SceneObject& bottomCanvas, BottomPanelView& bottom, GlobalReferenceManager& references);

} // namespace bridgehold::scenes

#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The managers of the long-run economy: rewarded videos, offline income, the premium shop.
void BuildEconomyManagers(engine::SceneObject& managers);
// The offline-income screen and the waiting indicator of video buttons.
void BuildOfflineScreen();
// The rewarded video's cover and the local video's countdown screen, over everything else.
void BuildVideoScreens();

} // namespace bridgehold::scenes

#pragma once

namespace bridgehold::scenes {

// The interface of the gameplay scene: the top bar with the boss strip and the wave progress,
// the money panel, the bottom bar with the next-wave button and the damage label, the blurred
// backdrop, the wave prize panel, the toast and the warning screen, all registered with the
// scene's GlobalReferenceManager and UIManager. Phone layouts differ in height, so every piece
// is anchored to the edge it belongs to.
void BuildHud();

} // namespace bridgehold::scenes

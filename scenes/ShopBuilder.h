#pragma once
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}

namespace bridgehold {
class BounceNotification;
}

namespace bridgehold::scenes {

// The pulsing attention marker at a button's top right corner.
BounceNotification& AddMarker(engine::SceneObject& button, glm::vec2 size);

// The shop's managers: prices and purchases, and the items' unlocks.
void BuildShopManagers(engine::SceneObject& managers);
// The shop button on the bottom bar and the shop window with its four pages of items.
void BuildShop();

} // namespace bridgehold::scenes

#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The shop's managers: prices and purchases, and the items' unlocks.
void BuildShopManagers(engine::SceneObject& managers);
// The shop button on the bottom bar and the shop window with its four pages of items.
void BuildShop();

} // namespace bridgehold::scenes

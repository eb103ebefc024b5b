#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

void BuildPremiumShopManager(engine::SceneObject& managers);
// The premium shop window (the free-reward strips and the gold packs) and its button under the
// top bar.
void BuildPremiumShop();

} // namespace bridgehold::scenes

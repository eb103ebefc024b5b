#pragma once

namespace bridgehold {
class TargetingManager;
}

namespace bridgehold::scenes {

// The crosshair that marks the enemy the player aims the towers at: a flat red ring with a
// bright centre, lying on the deck under the enemy's feet. Hidden until the player aims.
void BuildCrosshair(TargetingManager& targeting);

} // namespace bridgehold::scenes

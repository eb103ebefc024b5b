#pragma once

namespace engine::ecs {
class World;
}

namespace bridgehold {

// Creates the game's systems in the world's Simulation group, in the order they run each frame.
void BuildFrameOrder(engine::ecs::World& world);

} // namespace bridgehold

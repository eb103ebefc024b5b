#pragma once
#include <memory>

namespace engine {
class Material;
}

namespace bridgehold::scenes {

// The one material of every particle of the game (flashes, tracers, bolts, blasts, smoke and the
// craters): a soft round spot tinted by each particle's colour, blended without writing depth.
// One material makes every effect of a frame one draw. Kept with the engine, made at first use.
std::shared_ptr<engine::Material> ParticleMaterial();

} // namespace bridgehold::scenes

/*
 * Creates the shared particle material on an engine's first request and returns that same one
 * afterwards.
 */
#include "scenes/EffectMaterials.h"

#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"

namespace bridgehold::scenes {
namespace {

struct EffectMaterialsOfEngine {
    std::shared_ptr<engine::Material> particle;
};

} // namespace

std::shared_ptr<engine::Material> ParticleMaterial() {
    // A reference to the engine's own slot, not a copy of the pointer: the assignment below is
    // what later calls find.
    std::shared_ptr<engine::Material>& particle = engine::Engine::Current().Local<EffectMaterialsOfEngine>().particle;
    if (particle == nullptr) {
        particle = std::make_shared<engine::Material>(engine::ShaderNames::kParticle);
        particle->SetTextureName(assets::ArtNames::kSpark);
        particle->SetInstancingEnabled(true);
    }
    return particle;
}

} // namespace bridgehold::scenes

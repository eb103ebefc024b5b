/*
 * Deactivates its object once the particle effect found on it or its children has died, or at once
 * when there is none.
 */
#include "src/towers/mortar/MortarExplosionEffect.h"

#include "engine/animation/ParticleEffect.h"
#include "engine/core/SceneObject.h"

namespace bridgehold {

void MortarExplosionEffect::LateUpdate() {
    const auto* particles = Object().GetComponentInChildren<engine::ParticleEffect>();
    if (particles == nullptr || !particles->IsAlive()) {
        Object().SetActive(false);
    }
}

} // namespace bridgehold

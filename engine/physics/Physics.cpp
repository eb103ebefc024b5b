/*
 * Answers ray casts by testing the enabled colliders one after another, so the cost grows with
 * their number. Both public casts run the same filtering loop and differ in the callback that
 * receives the hits: one keeps the nearest, the other gathers them and sorts afterwards.
 */
#include "engine/physics/Physics.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

template <class OnHit>
void ForEachHit(const Ray& ray, float maxDistance, std::uint32_t layerMask, OnHit onHit) {
    // Written so that a NaN distance, like a negative one, finds nothing.
    if (!(maxDistance >= 0.0f)) {
        return;
    }
    for (Collider* collider : Collider::Enabled()) {
        const SceneObject& object = collider->Object();
        // Layer 2 under the default mask shifts a cleared bit down to position 0, so the object is
        // skipped before any geometry is tested.
        if (object.IsDestroyed() || ((layerMask >> object.Layer()) & 1u) == 0) {
            continue;
        }
        if (std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) {
            onHit(std::move(*hit));
        }
    }
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layerMask, [&nearest](RaycastHit hit) {
        // Strictly less, so a tie keeps the earlier collider: of distances 5, 3, 3 the first 3
        // wins.
        if (!nearest || hit.distance < nearest->distance) {
            nearest = std::move(hit);
        }
    });
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&hits](RaycastHit hit) { hits.push_back(std::move(hit)); });
    // Stable, so hits at equal distances stay in the order their colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace engine {

class Ray;

// The shape a ray cast can hit, in the local space of its scene object: the object's world
// position, rotation and scale (non-uniform ones too) carry the shape into the world.
// A ray that starts inside a closed shape does not hit it, so a ray cast down from a carried
// tower finds what lies beneath it rather than the tower itself.
class Collider : public Component {
public:
    ~Collider() override;

    // The nearest point within maxDistance where the ray meets this collider.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    // The colliders that are enabled on active objects, in the order they were enabled. Membership
    // follows OnEnable and OnDisable and ends with the component, so it never outlives the engine.
    static const std::vector<Collider*>& Enabled();

protected:
    struct LocalHit {
        // In units of the local direction given, which is the world ray's direction carried into
        // local space unnormalised, so that it equals the world distance.
        float distance;
        glm::vec3 normal;
    };
    virtual std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere in the object's local space; under non-uniform scale it stretches into an ellipsoid,
// exactly as the object's mesh would.
class SphereCollider final : public Collider {
public:
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    float Radius() const { return m_radius; }
    // Throws PhysicsError for a negative radius.
    void SetRadius(float radius);

protected:
    std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const override;

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
};

} // namespace engine

#pragma once
#include "engine/physics/Collider.h"

#include <glm/vec2.hpp>

namespace engine {

// A flat rectangle in the object's local x-z plane, facing local +y, centred on Center() and
// Size() wide (x) and deep (z). It is bounded, so that a targetable surface ends where the
// battlefield ends, and two-sided: a ray from below hits it as well as one from above.
class PlaneCollider final : public Collider {
public:
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    const glm::vec2& Size() const { return m_size; }
    // Throws PhysicsError for a negative side.
    void SetSize(const glm::vec2& size);

protected:
    std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const override;

private:
    glm::vec3 m_center{0.0f};
    glm::vec2 m_size{10.0f};
};

} // namespace engine

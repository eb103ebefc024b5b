#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's local space.
class BoxCollider final : public Collider {
public:
    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    const glm::vec3& Size() const { return m_size; }
    // Throws PhysicsError for a negative edge.
    void SetSize(const glm::vec3& size);

protected:
    std::optional<LocalHit> IntersectLocal(const glm::vec3& origin, const glm::vec3& direction) const override;

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_size{1.0f};
};

} // namespace engine

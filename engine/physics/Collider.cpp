#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Ray.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The enabled ones of the current engine, in the order they were enabled.
struct EnabledColliders : std::vector<Collider*> {};

std::vector<Collider*>& EnabledList() { return Engine::Current().Local<EnabledColliders>(); }

void Unregister(Collider* collider) { std::erase(EnabledList(), collider); }

// Below this the object is squashed flat in some direction and has no inverse worth trusting.
constexpr float kSingularDeterminant = 1e-12f;

} // namespace

SceneObject* RaycastHit::Object() const {
    Collider* hit = collider.Get();
    return hit != nullptr ? &hit->Object() : nullptr;
}

Collider::~Collider() { Unregister(this); }

const std::vector<Collider*>& Collider::Enabled() { return EnabledList(); }

void Collider::OnEnable() { EnabledList().push_back(this); }

void Collider::OnDisable() { Unregister(this); }

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const glm::mat4 localToWorld = GetTransform().LocalToWorld();
    if (std::abs(glm::determinant(glm::mat3(localToWorld))) < kSingularDeterminant) {
        return std::nullopt;
    }
    const glm::mat4 worldToLocal = glm::inverse(localToWorld);
    const glm::vec3 origin(worldToLocal * glm::vec4(ray.Origin(), 1.0f));
    const glm::vec3 direction(worldToLocal * glm::vec4(ray.Direction(), 0.0f));
    const std::optional<LocalHit> local = IntersectLocal(origin, direction);
    if (!local || local->distance > maxDistance) {
        return std::nullopt;
    }
    // Normals go back to the world through the inverse transpose, which keeps them
    // perpendicular to the surface under non-uniform scale.
    glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(worldToLocal)) * local->normal);
    return RaycastHit{ray.GetPoint(local->distance), normal, local->distance, RefTo<Collider>(*this)};
}

} // namespace engine

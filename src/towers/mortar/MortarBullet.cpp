#include "src/towers/mortar/MortarBullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/EnemyComponents.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace bridgehold {
namespace {

constexpr float kGravity = MortarBullet::GravitationalConstant;
// sin 2θ, cos θ and sin θ of the launch angle.
constexpr float kSinDouble = 0.6426867f;
constexpr float kCos = 0.9397151f;
constexpr float kSin = 0.34195828f;
constexpr float kDegreesPerRadian = 57.29578f;

float HorizontalDistance(const glm::vec3& from, const glm::vec3& to) {
    return glm::distance(glm::vec3(from.x, to.y, from.z), to);
}

// The speed that carries a shell `distance` units over flat ground at the launch angle.
float FlatLaunchSpeed(float distance) { return std::sqrt(distance * kGravity / kSinDouble); }

// How far a walking target gets while the shell flies; nothing for one that is attacking (it
// stands still) or that is gone.
float Lead(engine::ecs::Entity target, float flightTime) {
    const engine::ecs::World* world = CombatWorld::FindWorld();
    if (world == nullptr) {
        return 0;
    }
    const RenderComponent* render = world->TryGet<RenderComponent>(target);
    const SpeedComponent* speed = world->TryGet<SpeedComponent>(target);
    if (render == nullptr || speed == nullptr || render->CurrentMode != 0) {
        return 0;
    }
    return flightTime * speed->Value * MortarBullet::MovePredictionModifier;
}

} // namespace

void MortarBullet::StartSimulation(const glm::vec3& barrelPosition, glm::vec3 targetPosition, engine::ecs::Entity target) {
    m_startPosition = barrelPosition;
    const float distance = HorizontalDistance(barrelPosition, targetPosition);
    const float speed = FlatLaunchSpeed(distance);
    // Enemies walk along z. A target right under the barrel needs no flight time to lead it by.
    if (speed > 0) {
        targetPosition.z += Lead(target, distance / speed);
    }
    const float leadDistance = HorizontalDistance(barrelPosition, targetPosition);
    // The barrel stands above the ground, so the flat-ground speed is lowered in proportion to its
    // height over the target. A target so near that this would send the shell backwards (or with
    // no distance at all to divide by) gets a shell that drops where it is.
    float launchSpeed = 0;
    if (leadDistance > 0) {
        launchSpeed = std::max(0.0f, FlatLaunchSpeed(leadDistance) *
                                         (1 - (barrelPosition.y - targetPosition.y) / leadDistance));
    }
    StopAllTasks();
    StartTask(Fly(launchSpeed));
}

void MortarBullet::OnDisable() { StopAllTasks(); }

engine::Task MortarBullet::Fly(float launchSpeed) {
    engine::Transform& transform = GetTransform();
    const glm::vec3 forward = transform.Forward();
    const float yawDegrees = std::atan2(forward.x, forward.z) * kDegreesPerRadian;
    // The rotation is the yaw of the launch, then the nose's pitch about its own x.
    const glm::quat yaw = engine::EulerDegrees({0, yawDegrees, 0});
    const float horizontalSpeed = launchSpeed * kCos;
    const float verticalSpeed = launchSpeed * kSin;
    float flightTime = 0;
    glm::vec3 position = m_startPosition;
    for (;;) {
        const float deltaTime = engine::Time::DeltaTime();
        flightTime += deltaTime;
        position.x += horizontalSpeed * deltaTime * forward.x;
        position.z += horizontalSpeed * deltaTime * forward.z;
        position.y = m_startPosition.y - kGravity * flightTime * flightTime / 2 + verticalSpeed * flightTime;
        transform.SetPosition(position);
        // The nose follows the path; atan2 also holds for a shell launched with no speed at all.
        const float pitch = std::atan2(-kGravity * flightTime + verticalSpeed, horizontalSpeed);
        transform.SetRotation(yaw * glm::angleAxis(glm::radians(-pitch * kDegreesPerRadian), glm::vec3(1, 0, 0)));
        co_await engine::NextFrame();
    }
}

} // namespace bridgehold

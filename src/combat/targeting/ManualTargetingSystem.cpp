/*
 * Turns the first finger's screen position into a point on the battlefield, finds the enemy
 * nearest to it and gives that enemy to every tower still without a target. AimPoint and
 * NearestEnemy each return nothing when they have no answer, and the update then ends with
 * IsTargeted false. OnStartRunning clears the towers' old targets and fetches the command buffer
 * that the update writes to.
 */
#include "src/combat/targeting/ManualTargetingSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/targeting/EnemySnapshot.h"
#include "src/combat/targeting/TargetableArea.h"
#include "src/combat/targeting/TowerTargets.h"

namespace bridgehold {

void ManualTargetingSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = world.CreateQuery().All<EnemyEntity, Position>();
    m_idleTowers = world.CreateQuery().All<TargetPositionComponent>().None<HasTargetComponent>();
}

void ManualTargetingSystem::OnStartRunning(engine::ecs::World& world) {
    ClearTowerTargets(world);
    m_endFrameBuffer = &world.EndFrameBuffer();
}

void ManualTargetingSystem::OnUpdate(engine::ecs::World&) {
    // Reset first, so that both early returns below report that nothing is aimed at.
    m_isTargeted = false;
    const std::optional<glm::vec3> aimPoint = AimPoint();
    if (!aimPoint) {
        return;
    }
    const std::optional<Enemy> enemy = NearestEnemy(*aimPoint);
    if (!enemy) {
        return;
    }
    bool taken = false;
    m_idleTowers->ForEach([&](engine::ecs::Entity tower, TargetPositionComponent& targetPosition) {
        m_endFrameBuffer->Add(tower, HasTargetComponent{enemy->entity});
        targetPosition.Value = enemy->position;
        taken = true;
    });
    // With every tower already busy, TargetEntity keeps the enemy handed out earlier, while
    // IsTargeted still becomes true for the one found now.
    if (taken) {
        m_targetEntity = enemy->entity;
    }
    m_isTargeted = true;
}

std::optional<glm::vec3> ManualTargetingSystem::AimPoint() {
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    // The desktop mouse is finger 0 of the touch input, so the first finger covers both.
    glm::vec2 screenPoint{0.0f};
    if (engine::Input::HasCurrent()) {
        if (const std::vector<engine::Finger> fingers = engine::Input::Current().Fingers(); !fingers.empty()) {
            screenPoint = fingers.front().screenPosition;
        }
    }
    // The mask holds one bit per layer, so layer 12 becomes 1 << 12 = 4096 and objects on other
    // layers do not stop the ray.
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), MaxAimDistance, 1u << TargetableAreaLayer);
    if (!hit) {
        return glm::vec3{0.0f};
    }
    const engine::SceneObject* object = hit->Object();
    // An untagged object on the layer ends the update without a target, unlike a miss, which aims
    // at the origin.
    if (object == nullptr || !object->CompareTag(TargetableAreaTag)) {
        return std::nullopt;
    }
    return hit->point;
}

std::optional<ManualTargetingSystem::Enemy> ManualTargetingSystem::NearestEnemy(const glm::vec3& aimPoint) {
    std::optional<Enemy> nearest;
    float nearestDistance = 0;
    m_enemies->ForEach([&](engine::ecs::Entity entity, const Position& position) {
        const float distance = DistanceSquared(position.Value, aimPoint);
        // The first enemy is taken whatever its distance, so the starting value of nearestDistance
        // is never compared.
        if (!nearest || distance < nearestDistance) {
            nearest = Enemy{entity, position.Value};
            nearestDistance = distance;
        }
    });
    return nearest;
}

} // namespace bridgehold

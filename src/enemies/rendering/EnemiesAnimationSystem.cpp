#include "src/enemies/rendering/EnemiesAnimationSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/EnemiesExceptions.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace bridgehold {
namespace {

glm::quat CameraRotation() {
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    return camera != nullptr ? camera->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Out of the loop's way: every enemy's visit checks its sheet.
[[noreturn, gnu::cold]] void RefuseSheetWithoutFrames(const SpriteSheetComponent& sheet) {
    throw EnemyKindException("A sprite sheet without frames cannot be animated (" +
                             std::to_string(sheet.NumberOfFrames) + " frames)");
}

} // namespace

void EnemiesAnimationSystem::OnCreate(engine::ecs::World& world) {
    m_enemies = &AddQuery(
        world.CreateQuery().All<RenderComponent, SpeedComponent, Position>().AllShared<SpriteSheetComponent>());
}

void EnemiesAnimationSystem::OnUpdate(engine::ecs::World&) {
    const float dt = engine::Time::DeltaTime();
    // Every quad faces the camera: one rotation for the whole crowd, and a translation per enemy.
    const glm::mat4 facingCamera = glm::mat4_cast(CameraRotation());

    m_enemies->ForEachParallelWithShared<SpriteSheetComponent>(
        [&](const SpriteSheetComponent& sheet, RenderComponent& render, const SpeedComponent& speed,
            const Position& position) {
            if (sheet.NumberOfFrames < 1) {
                RefuseSheetWithoutFrames(sheet);
            }
            render.Timer -= dt;
            if (render.Timer >= 0) {
                return;
            }
            const bool attacking = render.CurrentMode != 0;
            const float uvWidth = 1.0f / static_cast<float>(sheet.NumberOfFrames);
            render.Uv = {uvWidth, UvHeight, uvWidth * static_cast<float>(render.CurrentFrame),
                         attacking ? 0.0f : UvHeight};
            render.Matrix = facingCamera;
            render.Matrix[3] = glm::vec4(position.Value + sheet.Shift, 1.0f);
            render.CurrentFrame = (render.CurrentFrame + 1) % sheet.NumberOfFrames;
            render.Timer = (attacking ? sheet.AnimationTimerRatios.y : sheet.AnimationTimerRatios.x) / speed.Value;
            // An attack always plays from its first frame: the attack systems switch the row
            // only when a cycle starts again.
            if (render.CurrentFrame == 0) {
                render.CurrentMode = 0;
            }
        });
}

} // namespace bridgehold

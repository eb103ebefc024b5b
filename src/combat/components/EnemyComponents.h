#pragma once
#include "engine/ecs/Entity.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace bridgehold {

// Records of enemies. Their position and health are the shared Position and HealthComponent.

// Marks an enemy; Level is its kind, the row of the enemies table.
struct EnemyEntity {
    std::int32_t Level = 0;
};

struct BossEntity {};

// While the tutorial or a boss's follower protects an enemy it survives 0 health; damage still
// lands.
struct InvincibleComponent {};

struct SpeedComponent {
    float Value = 0;
};

// Damage of one enemy attack.
struct DamageComponent {
    std::int32_t Value = 0;
};

// Seconds until the enemy's next attack, and its reload.
struct EnemiesAttackTimerComponent {
    float Value = 0;
    float OriginalValue = 0;
};

// Attack reach as a taxicab distance in the ground plane.
struct DistanceComponent {
    float Value = 0;
};

// The side an enemy steps aside to.
struct EvennessCompontent {
    bool Value = false;
};

// The walking goal (x, z), the tower child entity the enemy means to attack, and the time until
// it chooses again.
struct EnemiesMoveComponent {
    glm::vec2 TargetPosition{0.0f};
    engine::ecs::Entity TargetEntity;
    float Timer = 0;
};

struct EnemyBomberComponent {
    float ExplosionRange = 0;
};

// Animation state: CurrentMode 0 while walking, 1 while attacking.
struct RenderComponent {
    float Timer = 0;
    std::int32_t CurrentFrame = 0;
    std::int32_t CurrentMode = 0;
    glm::vec4 Uv{0.0f};
    glm::mat4 Matrix{1.0f};
};

// Drawing data of an enemy kind, shared by every enemy of that kind.
struct SpriteSheetComponent {
    glm::vec2 AnimationTimerRatios{0.0f};
    std::int32_t NumberOfFrames = 0;
    glm::vec3 Shift{0.0f};

    friend bool operator==(const SpriteSheetComponent&, const SpriteSheetComponent&) = default;
};

} // namespace bridgehold

#pragma once
#include "engine/ecs/Entity.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace bridgehold {

// Records carried by both sides of the fight. The ground plane is x–z; y is height.

// World position of a tower's child entity, an enemy or a mortar shell.
struct Position {
    glm::vec3 Value{0.0f};
};

// Current health; 0 or less means dead.
struct HealthComponent {
    std::int32_t Value = 0;
};

// Present only while the entity has a target: for a tower the enemy it shoots at, for an enemy
// the child entity of the tower it attacks.
struct HasTargetComponent {
    engine::ecs::Entity Target;
};

} // namespace bridgehold

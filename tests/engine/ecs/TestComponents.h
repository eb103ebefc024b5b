#pragma once
#include <cstdint>

#include "engine/ecs/Entity.h"

// Component records shaped like the game's: small plain structs and field-less tags.
namespace ecs_test {

struct Position {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Position&, const Position&) = default;
};
struct Health {
    std::int32_t Value = 100;
};
struct Speed {
    float Value = 1.5f;
};
struct Target {
    engine::ecs::Entity Entity;
};
struct EnemyTag {};
struct BossTag {};
struct MarkedTag {};

// Drawing data that all enemies of one kind share.
struct SpriteSheet {
    std::int32_t Frames = 1;
    float Shift = 0;
    friend bool operator==(const SpriteSheet&, const SpriteSheet&) = default;
};

} // namespace ecs_test

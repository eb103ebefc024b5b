#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// Steps every enemy through its kind's sprite sheet: the upper row while walking, the lower one
// while attacking, faster for faster enemies. The window and the camera-facing transform are
// written only when the frame advances, so drawing copies them as they are.
//
// One parallel loop over every enemy, each with its own kind's sheet; each enemy's record is
// written by its own iteration only, so any number of workers gives the same result.
class EnemiesAnimationSystem final : public engine::ecs::System {
public:
    // Each animation row is half of the sheet's height.
    static constexpr float UvHeight = 0.5f;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
};

} // namespace bridgehold

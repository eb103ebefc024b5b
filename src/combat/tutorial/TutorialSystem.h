#pragma once
#include "engine/core/Event.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine::ecs {
class Query;
}

namespace bridgehold {

// Watches for the first tower with an enemy in its range, for a tutorial step that waits for
// the fight to begin. It starts switched off; whoever needs the report switches it on, and it
// switches itself off once it has reported.
class TutorialSystem final : public engine::ecs::System {
public:
    // The child entity of the tower that has an enemy in range.
    engine::Event<engine::ecs::Entity> OnEnemyInRange;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
    engine::ecs::Query* m_towers = nullptr;
    // Kept between frames so its storage is not made anew each frame.
    std::vector<glm::vec3> m_enemyPositions;
};

} // namespace bridgehold

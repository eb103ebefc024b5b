#pragma once
#include "engine/core/Event.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"

#include <glm/vec3.hpp>

#include <optional>

namespace bridgehold {

// The loss test for enemies that walk through to the back of the grid: from the first frame in
// which more than a second has passed since the system was made, any enemy within 6 units of the
// crate spawn point loses the wave. It also covers the time the player holds a tower in the
// air, while the gameplay manager's own test for a grid without defences waits.
class DraggedTowerLoseSystem final : public engine::ecs::System {
public:
    static constexpr float OriginalTimer = 1.0f;
    static constexpr float LoseDistance = 6.0f;

    // Raised once in every frame in which an enemy is that near. The gameplay manager sits above
    // the enemies and answers it by losing the game (which does nothing once the game is stopped).
    engine::Event<> OnEnemyBehindGrid;

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    bool AnyEnemyNear(const glm::vec3& point);

    // Not added to the system: a system runs only while one of its queries matches, and this
    // timer must count down from creation whether or not enemies are about.
    std::optional<engine::ecs::Query> m_enemies;
    float m_timer = OriginalTimer;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"

#include <glm/vec3.hpp>

namespace bridgehold {

// A mortar shell in flight. It flies by itself along a fixed-angle arc, one step per frame, and
// has a twin entity in the combat world that follows it and decides when it has landed. It does
// not test for the ground itself: it keeps falling until the manager retires it.
class MortarBullet : public engine::Component {
public:
    static constexpr float GravitationalConstant = 25.0f;
    // The launch angle, about 20 degrees.
    static constexpr float InitialDegreesInRadians = 0.349f;
    static constexpr float MovePredictionModifier = 0.9f;

    // Whether the shell has been given its entity: the null entity when it has none. Until the
    // end-of-frame playback it holds the buffer's stand-in, which only serves as that mark.
    engine::ecs::Entity ChildEntity = engine::ecs::Entity::Null();
    float AttackRadius = 0;

    void SetKey(int key) { m_key = key; }
    int GetKey() const { return m_key; }

    // Launches the shell from `barrelPosition` so that it comes down where `target` will be when
    // it arrives, if the target is walking, or where it stands now (`targetPosition`) otherwise.
    // The shell must already look towards `targetPosition`.
    void StartSimulation(const glm::vec3& barrelPosition, glm::vec3 targetPosition, engine::ecs::Entity target);

protected:
    // Switching the shell off (back to its pool) ends its flight.
    void OnDisable() override;

private:
    engine::Task Fly(float launchSpeed);

    int m_key = 0;
    glm::vec3 m_startPosition{0.0f};
};

} // namespace bridgehold

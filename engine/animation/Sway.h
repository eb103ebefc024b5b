#pragma once
#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

// Rocks its object gently about its resting rotation, as wind rocks a tree: a lean to the side and
// a smaller nod, on two periods that never line up, so a wood of them never moves in step.
class Sway : public Component {
public:
    // The side lean's largest angle in degrees and its period in seconds; `phase` (0 to 1) is where
    // in its period the object starts.
    void Configure(float degrees, float periodSeconds, float phase);

protected:
    void Awake() override;
    void Update() override;

private:
    glm::quat m_restingRotation{1, 0, 0, 0};
    float m_degrees = 2;
    float m_period = 3;
    float m_time = 0;
};

} // namespace engine

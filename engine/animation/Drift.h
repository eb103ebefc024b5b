#pragma once
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {

// Carries its object along at a steady velocity from where it stands and, once it has gone
// `span` world units, back to the start of its run: clouds that cross the sky for ever.
class Drift : public Component {
public:
    // `startShare` (0 to 1) is how much of its run the object has behind it at the start.
    void Configure(glm::vec3 velocity, float span, float startShare);

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 m_start{0};
    glm::vec3 m_velocity{0};
    float m_span = 1;
    float m_seconds = 0;
};

} // namespace engine

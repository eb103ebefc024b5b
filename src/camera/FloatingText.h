#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Text;
}

namespace bridgehold {

// A short text in the scene (an upgrade's gain) that drifts up and to the left, faster and
// faster, and goes after a few seconds.
class FloatingText : public engine::Component {
public:
    static constexpr float TimeLife = 4;

    engine::Ref<engine::Text> m_text;
    // Per second of its age, in the text's own units along its own axes.
    glm::vec3 m_speedVec{-0.25f, 0.25f, 0};

    // Shows the text from the start of its life.
    void Set(const std::string& text);

protected:
    void Update() override;

private:
    float m_timeLife = TimeLife;
    float m_time = 0;
};

} // namespace bridgehold

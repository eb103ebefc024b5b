#pragma once
#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace engine {

// Something a canvas draws in a colour: red, green, blue and alpha, each 0..1.
class Graphic : public Component {
public:
    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }

private:
    glm::vec4 m_color{1.0f};
};

} // namespace engine

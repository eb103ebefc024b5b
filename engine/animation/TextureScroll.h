#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <memory>

namespace engine {

class Material;

// Slides a material's texture across its faces at a steady speed, in tiles per second: water
// that flows. It moves the offset of the material's texture window and keeps its repeats.
class TextureScroll : public Component {
public:
    void Configure(std::shared_ptr<Material> material, glm::vec2 tilesPerSecond);

protected:
    void Update() override;

private:
    std::shared_ptr<Material> m_material;
    glm::vec2 m_speed{0};
    glm::vec2 m_offset{0};
};

} // namespace engine

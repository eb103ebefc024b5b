#include "engine/animation/TextureScroll.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"

#include <glm/common.hpp>

namespace engine {

void TextureScroll::Configure(std::shared_ptr<Material> material, glm::vec2 tilesPerSecond) {
    m_material = std::move(material);
    m_speed = tilesPerSecond;
}

void TextureScroll::Update() {
    if (m_material == nullptr) {
        return;
    }
    static const PropertyId kWindow(ShaderProperties::kTextureWindow);
    MaterialPropertyBlock& properties = m_material->Properties();
    const glm::vec4 window = properties.GetVector(kWindow).value_or(glm::vec4(1, 1, 0, 0));
    // A texture repeats every whole tile, so the offset wraps there and never loses precision.
    m_offset = glm::fract(m_offset + m_speed * Time::DeltaTime());
    properties.SetVector(kWindow, {window.x, window.y, m_offset});
}

} // namespace engine

#pragma once
#include "engine/render/MaterialPropertyBlock.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {

// How a mesh looks: a shader by name, a colour, a texture by name and named shader values.
// Materials are shared between draws through shared_ptr; a change shows in every draw that uses
// the material from the next frame drawn. Backends resolve the shader and texture names.
class Material {
public:
    explicit Material(std::string shaderName) : m_shaderName(std::move(shaderName)) {}

    const std::string& ShaderName() const { return m_shaderName; }
    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }
    // Empty for an untextured material.
    const std::string& TextureName() const { return m_textureName; }
    void SetTextureName(std::string name) { m_textureName = std::move(name); }
    // Instanced draws are refused for a material that is not marked for them, because its shader
    // would not read the per-instance values.
    bool InstancingEnabled() const { return m_instancingEnabled; }
    void SetInstancingEnabled(bool enabled) { m_instancingEnabled = enabled; }

    // The material's own named values; a draw's property block overrides them name by name.
    MaterialPropertyBlock& Properties() { return m_properties; }
    const MaterialPropertyBlock& Properties() const { return m_properties; }

private:
    std::string m_shaderName;
    glm::vec4 m_color{1.0f};
    std::string m_textureName;
    bool m_instancingEnabled = false;
    MaterialPropertyBlock m_properties;
};

} // namespace engine

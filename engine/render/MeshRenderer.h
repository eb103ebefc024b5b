#pragma once
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Material;
class Mesh;

// Draws a mesh with a material at its object's world transform, on its object's layer, every
// frame while enabled on an active object. With no mesh or no material it draws nothing.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material)
        : m_mesh(std::move(mesh)), m_material(std::move(material)) {}
    ~MeshRenderer() override;

    // The mesh renderers that are enabled on active objects, in the order they were enabled,
    // which is the order they are drawn in.
    static const std::vector<MeshRenderer*>& Enabled();

    const std::shared_ptr<const engine::Mesh>& Mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const engine::Mesh> mesh) { m_mesh = std::move(mesh); }
    const std::shared_ptr<engine::Material>& Material() const { return m_material; }
    void SetMaterial(std::shared_ptr<engine::Material> material) { m_material = std::move(material); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
};

} // namespace engine

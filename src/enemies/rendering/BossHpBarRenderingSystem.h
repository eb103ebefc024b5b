#pragma once
#include "engine/ecs/System.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PropertyId.h"
#include "src/enemies/EnemiesReferenceManager.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>
#include <vector>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace bridgehold {

// Draws the health bars of all bosses in two instanced draws, the background and then the fill
// over it, after the frame's damage has landed. Runs only on devices that can instance;
// BossHpBarRenderingSystemWithoutInstancing takes the others.
class BossHpBarRenderingSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    // The bars of one frame; they keep their capacity from frame to frame.
    struct InstancesList {
        std::vector<glm::mat4> Matrix;
        std::vector<glm::vec4> BarUv;
        std::vector<glm::vec4> BackgroundUv;
    };

    void Draw(const std::shared_ptr<engine::Material>& material, std::span<const glm::vec4> uvs);

    engine::ecs::Query* m_bosses = nullptr;
    InstancesList m_instances;
    std::shared_ptr<const engine::Mesh> m_barMesh;
    const engine::PropertyId m_uvProperty{EnemiesReferenceManager::UVShaderPropertyName};
    engine::MaterialPropertyBlock m_properties;
};

} // namespace bridgehold

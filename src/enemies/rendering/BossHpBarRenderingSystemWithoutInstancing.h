#pragma once
#include "engine/ecs/System.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PropertyId.h"
#include "src/enemies/EnemiesReferenceManager.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace bridgehold {

// Draws each boss's health bar, background and then fill, with draws of its own, on devices
// that cannot instance; on the others BossHpBarRenderingSystem runs instead.
class BossHpBarRenderingSystemWithoutInstancing final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_bosses = nullptr;
    std::shared_ptr<const engine::Mesh> m_barMesh;
    const engine::PropertyId m_uvProperty{EnemiesReferenceManager::UVShaderPropertyName};
    engine::MaterialPropertyBlock m_properties;
};

} // namespace bridgehold

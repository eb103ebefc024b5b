#pragma once
#include "engine/ecs/System.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PropertyId.h"
#include "src/enemies/EnemiesReferenceManager.h"

namespace bridgehold {

// Draws every enemy with a draw of its own, on devices that cannot instance; on the others
// EnemiesRenderingSystem runs instead.
class EnemiesRenderingSystemWithoutInstancing final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_enemies = nullptr;
    const engine::PropertyId m_uvProperty{EnemiesReferenceManager::UVShaderPropertyName};
    // Reused for every enemy: the renderer copies what a draw hands it.
    engine::MaterialPropertyBlock m_properties;
};

} // namespace bridgehold

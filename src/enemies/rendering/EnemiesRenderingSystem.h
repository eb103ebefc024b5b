#pragma once
#include "engine/ecs/System.h"
#include "engine/render/Graphics.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PropertyId.h"
#include "src/enemies/EnemiesReferenceManager.h"
#include "src/enemies/rendering/EnemiesRenderDict.h"

namespace bridgehold {

// Draws every enemy in instanced batches of its kind, so a screen full of enemies costs a few
// draws. Runs only on devices that can instance; EnemiesRenderingSystemWithoutInstancing takes
// the others.
class EnemiesRenderingSystem final : public engine::ecs::System {
public:
    // The most instances one draw carries.
    static constexpr int MaxSliceSize = 1023;
    static_assert(MaxSliceSize == engine::Graphics::kMaxInstancesPerDraw);

protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    // Draws a kind's batch and empties it for the next one.
    void Flush(int level, EnemiesRenderDict::InstancesList& lists);

    engine::ecs::Query* m_enemies = nullptr;
    const engine::PropertyId m_uvProperty{EnemiesReferenceManager::UVShaderPropertyName};
    // Reused for every batch: the renderer copies what a draw hands it.
    engine::MaterialPropertyBlock m_properties;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Ref.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/System.h"

namespace bridgehold {

class TowerManager;

// Keeps every tower's child entity at its tower, the switched-off ones of carried towers too,
// and destroys the child entities whose tower no longer exists before any later system sees them.
class ParentingSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnStartRunning(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_children = nullptr;
    engine::ecs::Query* m_disabledChildren = nullptr;
    engine::Ref<TowerManager> m_towerManager;
    // Played back at the end of every update; kept so its storage is not made anew each frame.
    engine::ecs::CommandBuffer m_orphans;
};

} // namespace bridgehold

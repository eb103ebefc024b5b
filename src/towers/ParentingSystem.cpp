/*
 * Moves child entities to their towers' positions on each update and destroys those whose tower is
 * not found. The same function runs over two queries, one of them for disabled children, and the
 * destructions it records are carried out once both passes are over.
 */
#include "src/towers/ParentingSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"

namespace bridgehold {

void ParentingSystem::OnCreate(engine::ecs::World& world) {
    m_children = &AddQuery(world.CreateQuery().All<Position, ParentComponent>());
    m_disabledChildren = &AddQuery(world.CreateQuery().All<Position, ParentComponent, engine::ecs::Disabled>());
}

void ParentingSystem::OnStartRunning(engine::ecs::World&) {
    TowerManager* towerManager = TowerManager::Instance();
    m_towerManager = towerManager != nullptr ? engine::RefTo(*towerManager) : engine::Ref<TowerManager>();
}

void ParentingSystem::OnUpdate(engine::ecs::World& world) {
    const TowerManager* towerManager = m_towerManager.Get();
    const auto follow = [&](engine::ecs::Entity entity, Position& position, const ParentComponent& parent) {
        // Without a tower manager no tower can be found, so every child that the queries reach
        // counts as an orphan and is destroyed.
        const Tower* tower = towerManager != nullptr ? towerManager->GetActiveTower(parent.ParentId) : nullptr;
        if (tower == nullptr) {
            // Only recorded here, so that the set of entities does not change while ForEach is
            // still walking it.
            m_orphans.Destroy(entity);
        } else {
            position.Value = tower->GetTransform().Position();
        }
    };
    m_children->ForEach(follow);
    m_disabledChildren->ForEach(follow);
    m_orphans.Playback(world);
}

} // namespace bridgehold

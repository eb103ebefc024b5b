#pragma once
#include "engine/ecs/Entity.h"

namespace engine {
class Transform;
}

namespace bridgehold {

// Creating, switching and destroying towers' child entities. Structural changes made directly
// in the world, so only from scene-object code, never from inside a system's loop.
class TowerEntityManager {
public:
    TowerEntityManager() = delete;

    // The child entity linked to the tower key and placed at the tower: made when the handle is
    // null (or names an entity that is gone), otherwise re-linked.
    static engine::ecs::Entity CreateChildEntity(engine::ecs::Entity childEntity, int key, const engine::Transform& transform);
    // Switched off, the entity is skipped by every system and loses its target at once.
    static void DisableChild(engine::ecs::Entity childEntity);
    static void EnableChild(engine::ecs::Entity childEntity);
    // At once; nothing happens for an entity that is already gone.
    static void DestroyChildEntity(engine::ecs::Entity childEntity);
};

} // namespace bridgehold

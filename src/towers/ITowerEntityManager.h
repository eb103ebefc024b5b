#pragma once
#include "engine/ecs/Entity.h"

namespace bridgehold {

class Tower;

// A tower's bridge to its child entity. Each tower kind has its own implementation, which adds
// and refreshes that kind's components; health reads and writes are alike for all.
class ITowerEntityManager {
public:
    virtual ~ITowerEntityManager() = default;

    // Adds the kind's components to the child entity, with the tower's current stats.
    // WrongTowerKindException for a tower of another kind.
    virtual void CreateEntity(engine::ecs::Entity childEntity, Tower& tower) = 0;
    // Writes the tower's current attack values; never touches health or the running timer.
    virtual void RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) = 0;
    int GetCurrentHealth(engine::ecs::Entity childEntity) const;
    void SetCurrentHealth(engine::ecs::Entity childEntity, int hp);
};

} // namespace bridgehold

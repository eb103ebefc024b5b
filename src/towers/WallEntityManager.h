#pragma once
#include "src/towers/ITowerEntityManager.h"

namespace bridgehold {

class Wall;

// A wall's child entity is only something to walk to and hit: a tag and health.
class WallEntityManager final : public ITowerEntityManager {
public:
    void CreateEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    // A wall has no attack values to refresh.
    void RefreshEntity(engine::ecs::Entity, Tower&) override {}
    void CreateEntity(engine::ecs::Entity childEntity, Wall& wall);
};

} // namespace bridgehold

/*
 * Declares the entity manager for teslas: the overrides accept any Tower and throw for a wrong
 * kind, while the overloads taking a Tesla skip that check.
 */
#pragma once
#include "src/towers/ITowerEntityManager.h"

namespace bridgehold {

class Tesla;

class TeslaEntityManager final : public ITowerEntityManager {
public:
    void CreateEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    void RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    void CreateEntity(engine::ecs::Entity childEntity, Tesla& tesla);
    void RefreshEntity(engine::ecs::Entity childEntity, Tesla& tesla);
};

} // namespace bridgehold

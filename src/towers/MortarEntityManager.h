/*
 * Declares the entity manager for mortars, with two forms of each operation: one takes any Tower
 * and checks its kind, the other takes a Mortar and needs no check.
 */
#pragma once
#include "src/towers/ITowerEntityManager.h"

namespace bridgehold {

class Mortar;

class MortarEntityManager final : public ITowerEntityManager {
public:
    void CreateEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    void RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    void CreateEntity(engine::ecs::Entity childEntity, Mortar& mortar);
    void RefreshEntity(engine::ecs::Entity childEntity, Mortar& mortar);
};

} // namespace bridgehold

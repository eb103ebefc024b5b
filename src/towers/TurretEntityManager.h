/*
 * Declares the turret's entity manager: the Tower overloads serve callers that know only the
 * interface, the Turret ones callers that already hold a turret.
 */
#pragma once
#include "src/towers/ITowerEntityManager.h"

namespace bridgehold {

class Turret;

class TurretEntityManager final : public ITowerEntityManager {
public:
    void CreateEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    void RefreshEntity(engine::ecs::Entity childEntity, Tower& tower) override;
    void CreateEntity(engine::ecs::Entity childEntity, Turret& turret);
    void RefreshEntity(engine::ecs::Entity childEntity, Turret& turret);
};

} // namespace bridgehold

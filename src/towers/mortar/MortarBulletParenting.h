#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// Shell entities follow their flying scene objects, after the towers' child entities have
// followed theirs.
class MortarBulletParenting final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_shells = nullptr;
};

} // namespace bridgehold

#pragma once
#include "engine/ecs/System.h"

namespace engine::ecs {
class Archetype;
}

namespace bridgehold {

// Mortar fire. A mortar's reload counts down every frame, target or not, so a mortar that waited
// without a target fires as soon as it gets one; the firing frame counts down too. A ready mortar
// with a target lobs a shell at it and gives the shell its entity at the end of the frame.
class MortarShootingSystem final : public engine::ecs::System {
protected:
    void OnCreate(engine::ecs::World& world) override;
    void OnUpdate(engine::ecs::World& world) override;

private:
    engine::ecs::Query* m_timers = nullptr;
    engine::ecs::Query* m_mortars = nullptr;
    engine::ecs::Archetype* m_bulletArchetype = nullptr;
};

} // namespace bridgehold

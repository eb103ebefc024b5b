#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// Applies every pending hit, once per frame after all attackers have acted. Health has no lower
// bound here and invincibility does not stop the subtraction: what 0 or less means is decided by
// the death system and by the towers themselves.
class DamageQueueSystem final : public engine::ecs::System {
protected:
    void OnUpdate(engine::ecs::World& world) override;
};

} // namespace bridgehold

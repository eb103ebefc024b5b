#pragma once
#include "engine/ecs/System.h"

namespace bridgehold {

// The targeting, shooting and attacking systems of both sides, run together at one place in the
// frame order.
class AttackSystemGroup final : public engine::ecs::SystemGroup {};

} // namespace bridgehold

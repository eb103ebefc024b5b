#pragma once
#include <stdexcept>

namespace engine::ecs {

// Misuse of the entity world: a stale entity, a missing component, a bad setting.
class WorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A structural change (creating, destroying, adding or removing) made directly while a query is
// being iterated would move the very rows the loop is walking; it must go into a command buffer.
class StructuralChangeError : public WorldError {
public:
    using WorldError::WorldError;
};

} // namespace engine::ecs

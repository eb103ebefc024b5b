#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine::ecs {

// An entity is only an identifier. Index picks the storage slot; Version tells apart the
// successive entities that have used that slot, so a kept identifier of a destroyed entity never
// matches the entity that reuses its slot. Live versions start at 1, which keeps the null entity
// (0, 0) from ever being live.
struct Entity {
    std::int32_t Index = 0;
    std::int32_t Version = 0;

    static constexpr Entity Null() { return {}; }
    constexpr bool IsNull() const { return Index == 0 && Version == 0; }
    friend constexpr bool operator==(Entity, Entity) = default;
};

// Marks an entity as switched off: it keeps its components, but queries skip it unless they
// name this marker themselves.
struct Disabled {};

} // namespace engine::ecs

template <>
struct std::hash<engine::ecs::Entity> {
    std::size_t operator()(engine::ecs::Entity e) const noexcept {
        return std::hash<std::uint64_t>{}(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.Version)) << 32) |
            static_cast<std::uint32_t>(e.Index));
    }
};

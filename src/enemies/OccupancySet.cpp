#include "src/enemies/OccupancySet.h"

#include <algorithm>
#include <bit>

namespace bridgehold {
namespace {

// At most half full, so a probe ends after a step or two.
constexpr std::uint32_t SlotsPerKey = 2;
constexpr std::uint32_t MinimumSlots = 16;

} // namespace

void OccupancySet::Reserve(int capacity) {
    if (capacity <= m_capacity) {
        return;
    }
    m_capacity = capacity;
    const auto needed = std::max(MinimumSlots, static_cast<std::uint32_t>(capacity) * SlotsPerKey);
    const std::uint32_t slotCount = std::bit_ceil(needed);
    if (slotCount > m_slots.size()) {
        Rehash(slotCount);
    }
}

void OccupancySet::Release() {
    m_dense = {};
    m_denseSize = 0;
    m_slots = {};
    m_mask = 0;
    m_shift = 32;
    m_size = 0;
    m_capacity = 0;
}

std::uint32_t OccupancySet::Home(int key) const {
    // Fibonacci hashing: neighbouring squares differ in their low bits only, and the
    // multiplication spreads that over the high bits the slot is taken from.
    return (static_cast<std::uint32_t>(key) * 2654435769u) >> m_shift;
}

std::uint32_t OccupancySet::Find(int key) const {
    std::uint32_t slot = Home(key);
    while (m_slots[slot] != Empty && m_slots[slot] != key) {
        slot = (slot + 1) & m_mask;
    }
    return slot;
}

void OccupancySet::MakeDense() { m_dense.assign(DenseKeys / 64, 0); }

bool OccupancySet::ContainsSparse(int key) const { return m_size > 0 && m_slots[Find(key)] == key; }

bool OccupancySet::InsertSparse(int key) {
    if (m_size >= m_capacity) {
        Reserve(std::max(1, m_capacity * 2));
    }
    const std::uint32_t slot = Find(key);
    if (m_slots[slot] == key) {
        return false;
    }
    m_slots[slot] = key;
    ++m_size;
    return true;
}

bool OccupancySet::EraseSparse(int key) {
    if (m_size == 0) {
        return false;
    }
    std::uint32_t hole = Find(key);
    if (m_slots[hole] != key) {
        return false;
    }
    // Pull back every later entry of the run that would otherwise be cut off from its home.
    for (std::uint32_t next = (hole + 1) & m_mask; m_slots[next] != Empty; next = (next + 1) & m_mask) {
        const std::uint32_t home = Home(m_slots[next]);
        const bool homeBetween = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
        if (!homeBetween) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Empty;
    --m_size;
    return true;
}

void OccupancySet::Rehash(std::uint32_t slotCount) {
    std::vector<int> old(slotCount, Empty);
    old.swap(m_slots);
    m_mask = slotCount - 1;
    m_shift = 32 - std::countr_zero(slotCount);
    for (const int key : old) {
        if (key != Empty) {
            m_slots[Find(key)] = key;
        }
    }
}

} // namespace bridgehold

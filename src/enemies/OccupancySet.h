#pragma once
#include <climits>
#include <cstdint>
#include <vector>

namespace bridgehold {

// A set of integer keys in one flat array (open addressing, linear probing). Enemies claim and
// free squares every frame; a node-based set would allocate on every claim. Removal shifts the
// following entries back instead of leaving markers, so lookups never slow down over a long game.
class OccupancySet {
public:
    // How many keys fit before the set grows by itself.
    int Capacity() const { return m_capacity; }
    int Size() const { return m_size; }
    // Room for at least `capacity` keys; never shrinks.
    void Reserve(int capacity);
    // Frees the memory; the set is empty with no capacity.
    void Release();

    bool Contains(int key) const;
    // False when the key was there already.
    bool Insert(int key);
    // False when the key was not there.
    bool Erase(int key);

private:
    // Keys come from coordinates clamped far inside the int range, so this one never occurs.
    static constexpr int Empty = INT_MIN;

    std::uint32_t Home(int key) const;
    // The slot holding the key, or the empty slot where it would go.
    std::uint32_t Find(int key) const;
    void Rehash(std::uint32_t slotCount);

    std::vector<int> m_slots;
    std::uint32_t m_mask = 0;
    int m_shift = 32;
    int m_size = 0;
    int m_capacity = 0;
};

} // namespace bridgehold

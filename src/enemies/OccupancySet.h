#pragma once
#include <climits>
#include <cstdint>
#include <vector>

namespace bridgehold {

// A set of integer keys. Enemies claim and free squares every frame, a crowd of a hundred
// thousand tens of thousands of times, so no claim allocates: the keys of the squares within 512
// of the origin, where the bridge lies, are the bits of one 128 KiB map, whose few lines under
// the crowd stay in the cache; any other key goes to a flat table (open addressing, linear
// probing), whose removal shifts the following entries back instead of leaving markers, so
// lookups never slow down over a long game.
class OccupancySet {
public:
    // How many keys fit before the flat table grows by itself.
    int Capacity() const { return m_capacity; }
    int Size() const { return m_denseSize + m_size; }
    // Room for at least `capacity` keys; never shrinks.
    void Reserve(int capacity);
    // Frees the memory; the set is empty with no capacity.
    void Release();

    // Inline: every claim of every enemy asks these.
    bool Contains(int key) const {
        return IsDense(key) ? !m_dense.empty() && (m_dense[DenseIndex(key)] & DenseBit(key)) != 0 : ContainsSparse(key);
    }
    // False when the key was there already.
    bool Insert(int key) {
        if (!IsDense(key)) {
            return InsertSparse(key);
        }
        std::uint64_t& word = DenseWord(key);
        if ((word & DenseBit(key)) != 0) {
            return false;
        }
        word |= DenseBit(key);
        ++m_denseSize;
        return true;
    }
    // False when the key was not there.
    bool Erase(int key) {
        if (!IsDense(key)) {
            return EraseSparse(key);
        }
        if (!Contains(key)) {
            return false;
        }
        m_dense[DenseIndex(key)] &= ~DenseBit(key);
        --m_denseSize;
        return true;
    }

private:
    // Keys come from coordinates clamped far inside the int range, so this one never occurs.
    static constexpr int Empty = INT_MIN;
    // Square keys are x + 1024 z with both indices shifted by 512: every square within 512 of
    // the origin has a key below this.
    static constexpr std::uint32_t DenseKeys = 1u << 20;
    static bool IsDense(int key) { return static_cast<std::uint32_t>(key) < DenseKeys; }
    // The map's word of a dense key and the key's bit in it; the map is made on first use.
    static std::uint32_t DenseIndex(int key) { return static_cast<std::uint32_t>(key) / 64; }
    static std::uint64_t DenseBit(int key) { return std::uint64_t{1} << (static_cast<std::uint32_t>(key) % 64); }
    std::uint64_t& DenseWord(int key) {
        if (m_dense.empty()) {
            MakeDense();
        }
        return m_dense[DenseIndex(key)];
    }
    void MakeDense();
    bool ContainsSparse(int key) const;
    bool InsertSparse(int key);
    bool EraseSparse(int key);

    std::uint32_t Home(int key) const;
    // The slot holding the key, or the empty slot where it would go.
    std::uint32_t Find(int key) const;
    void Rehash(std::uint32_t slotCount);

    std::vector<std::uint64_t> m_dense;
    int m_denseSize = 0;
    std::vector<int> m_slots;
    std::uint32_t m_mask = 0;
    int m_shift = 32;
    // Keys in the flat table.
    int m_size = 0;
    int m_capacity = 0;
};

} // namespace bridgehold

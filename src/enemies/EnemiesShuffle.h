#pragma once
#include "src/foundation/lifecycle/Singleton.h"
#include "src/foundation/utilities/RandFromSet.h"

#include <optional>
#include <vector>

namespace bridgehold {

// The enemy kinds that may be drawn at random for the trickle of enemies between waves. A kind
// joins when a wave with it starts, never a boss, and the set is kept in the save.
class EnemiesShuffle : public Singleton<EnemiesShuffle> {
public:
    bool Randable() const { return m_unlockedEnemies.Initialized(); }
    // RandFromSetException "Not initialized" while nothing is unlocked; test Randable first.
    int RandUnlocked() const { return m_unlockedEnemies.Rand(); }

    void Unlock(int level);
    // From a save; a save without the list changes nothing.
    void UnlockEnemies(const std::optional<std::vector<int>>& levelsToUnlock);
    // In draw order (ascending probability), as the save keeps them.
    std::vector<int> GetUnlockedEnemiesArray() const { return m_unlockedEnemies.ValuesArray(); }
    void ResetForPrestige() { m_unlockedEnemies = {}; }

private:
    RandFromSet<int> m_unlockedEnemies;
};

} // namespace bridgehold

#pragma once
#include "src/foundation/currency/Premium.h"

#include <string>

namespace bridgehold {

// One row of the prestige reward table: the wave from which the run may be reset and the wave at
// which its reward stops growing.
class PrestigeLevel {
public:
    static constexpr const char* TableName = "PrestigeProgres";

    // Reads the row of that name; a content error if it is missing or malformed.
    explicit PrestigeLevel(const std::string& rowName);
    PrestigeLevel(int level, int firstThreshold, int finalThreshold, Premium rewardBase, float rewardMultiplier);

    int Level() const { return m_level; }
    int FirstThreshold() const { return m_firstThreshold; }
    int SecondThreshold() const { return m_finalThreshold; }

    // Nothing below the first threshold; from there it rises linearly from the base to base ×
    // multiplier at the final threshold and stays there.
    Premium GetReward(int waveNumber) const;
    // At the wave being played now.
    Premium GetReward() const;

private:
    int m_level = 0;
    int m_firstThreshold = 0;
    int m_finalThreshold = 0;
    Premium m_rewardBase;
    float m_rewardMultiplier = 1;
};

} // namespace bridgehold

/*
 * Reads a reward row from content and turns a wave number into premium. The overload without
 * arguments fetches the current wave and hands it to the other, which does all the arithmetic.
 */
#include "src/prestige/PrestigeLevel.h"

#include "src/foundation/content/ContentImportManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <cmath>

namespace bridgehold {

PrestigeLevel::PrestigeLevel(const std::string& rowName) {
    const ContentImportManager& content = ContentImportManager::Instance();
    m_level = content.GetDataInt(TableName, rowName, "id");
    m_firstThreshold = content.GetDataInt(TableName, rowName, "baseThreshold");
    m_finalThreshold = content.GetDataInt(TableName, rowName, "bonusThreshold");
    m_rewardBase = Premium(content.GetDataInt(TableName, rowName, "baseReward"));
    m_rewardMultiplier = content.GetDataFloat(TableName, rowName, "premiumRewardMultiply");
}

PrestigeLevel::PrestigeLevel(int level, int firstThreshold, int finalThreshold, Premium rewardBase, float rewardMultiplier)
    : m_level(level), m_firstThreshold(firstThreshold), m_finalThreshold(finalThreshold), m_rewardBase(rewardBase),
      m_rewardMultiplier(rewardMultiplier) {}

Premium PrestigeLevel::GetReward(int waveNumber) const {
    if (waveNumber < m_firstThreshold) {
        // Prestige is closed before the first threshold, so there is not even the base reward; the
        // base itself is paid from that wave on.
        return Premium(0u);
    }
    float ratio = static_cast<float>(waveNumber - m_firstThreshold) /
                  static_cast<float>(m_finalThreshold - m_firstThreshold);
    // Equal thresholds divide by zero: the reward is then full from the first wave.
    if (!std::isfinite(ratio) || ratio > 1) {
        ratio = 1;
    }
    // With thresholds 20 and 40, base 10 and multiplier 3, wave 30 gives ratio 0.5 and (1 + 2 ×
    // 0.5) × 10 = 20. Wave 20 pays 10, and wave 40 or later pays 30.
    const float reward = (1 + (m_rewardMultiplier - 1) * ratio) * static_cast<float>(m_rewardBase.Value());
    // Truncated toward zero, and kept within what a Premium holds: the largest float below 2^32.
    constexpr float most = 4294967040.0f;
    return Premium(static_cast<std::uint32_t>(std::clamp(reward, 0.0f, most)));
}

Premium PrestigeLevel::GetReward() const {
    const WavesManager* waves = WavesManager::Instance();
    // Without a WavesManager the wave counts as 0, which earns nothing when the first threshold is
    // positive.
    return GetReward(waves != nullptr ? waves->CurrentWaveNumber() : 0);
}

} // namespace bridgehold

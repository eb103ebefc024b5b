#include "src/grid/CellPalette.h"

#include "src/grid/GridCell.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cstddef>

namespace bridgehold {
namespace {

constexpr glm::vec4 kLocked{0.36f, 0.38f, 0.46f, 1};
// Stone, bronze, silver, gold; a cell past the last threshold shines.
constexpr std::array<glm::vec4, 4> kTiers{{
    {0.74f, 0.77f, 0.84f, 1},
    {0.92f, 0.62f, 0.36f, 1},
    {0.88f, 0.93f, 1.00f, 1},
    {1.00f, 0.80f, 0.26f, 1},
}};
constexpr glm::vec4 kLastLevel{1.00f, 0.96f, 0.66f, 1};
// How much brighter the last level of a tier is than its first.
constexpr float kBrighteningAcrossTier = 0.14f;

} // namespace

glm::vec4 CellPlatformColor(int level, std::span<const Threshold> thresholds) {
    if (level == GridCell::LockedCode) {
        return kLocked;
    }
    if (thresholds.empty()) {
        return kTiers[0];
    }
    if (level >= thresholds.back().Level) {
        return kLastLevel;
    }
    // The tier is the last threshold at or below the level; a table with more thresholds than
    // colours keeps the last colour for the tiers past it.
    std::size_t tier = 0;
    while (tier + 1 < thresholds.size() && thresholds[tier + 1].Level <= level) {
        ++tier;
    }
    const int from = thresholds[tier].Level;
    const int to = thresholds[tier + 1].Level;
    const float across = to > from ? static_cast<float>(std::max(level - from, 0)) / static_cast<float>(to - from) : 0;
    const glm::vec4 base = kTiers[std::min(tier, kTiers.size() - 1)];
    const glm::vec3 lit = glm::min(glm::vec3(base) * (1 + kBrighteningAcrossTier * across), glm::vec3(1));
    return {lit, base.a};
}

} // namespace bridgehold

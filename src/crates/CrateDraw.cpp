/*
 * One weighted draw serves both types and levels: types use their whole list without a bonus,
 * levels only the leading part of theirs with a bonus on each chance. The changed chances stay in
 * the caller's list, so each draw shifts the odds of the next.
 */
#include "src/crates/CrateDraw.h"

#include <algorithm>

namespace bridgehold {

int CrateDraw::Draw(std::vector<DrawData>& entries, std::size_t count, float bonus, const Uniform& uniform) {
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const DrawData* drawn = nullptr;
        for (std::size_t i = count; i-- > 0;) {
            DrawData& entry = entries[i];
            const float r = uniform();
            // The pass goes on after a win, so the entries still to come grow as well: one at 0.2
            // with an increase of 0.1 moves to 0.3.
            if (drawn == nullptr && r <= entry.CurrentChance + bonus) {
                entry.CurrentChance = entry.BaseChance;
                drawn = &entry;
            } else {
                entry.CurrentChance += entry.ChanceIncrease;
            }
        }
        if (drawn != nullptr) {
            return drawn->Value;
        }
    }
    return entries.empty() ? 0 : entries.front().Value;
}

int CrateDraw::RandType(std::vector<DrawData>& types, const Uniform& uniform) {
    return Draw(types, types.size(), 0, uniform);
}

int CrateDraw::RandLevel(std::vector<DrawData>& levels, int wave, float tierChance, const Uniform& uniform) {
    const auto unlocked = static_cast<std::size_t>(
        std::count_if(levels.begin(), levels.end(), [wave](const DrawData& entry) { return entry.UnlockAfter <= wave; }));
    // With unlocks at 5, 10 and 20, wave 12 draws from two entries and wave 0 from one. An empty
    // list is kept away from clamp, whose lower bound must not exceed its upper.
    return Draw(levels, levels.empty() ? 0 : std::clamp<std::size_t>(unlocked, 1, levels.size()), tierChance, uniform);
}

} // namespace bridgehold

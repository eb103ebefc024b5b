#pragma once

namespace bridgehold {

// How far a shop item is on its way to being bought: before its wave, reached but not yet seen,
// and seen (for good, until the next prestige).
enum class ItemState { Locked = 0, Unlockable = 1, Unlocked = 2 };

} // namespace bridgehold

#pragma once

namespace bridgehold {

// One entry of a weighted draw whose chance grows while it is not drawn (the crate draws, the
// drone's appearance). Kept in the save file with its current chance.
struct DrawData {
    int Value = 0;
    float BaseChance = 0.0f;
    float CurrentChance = 0.0f;
    float ChanceIncrease = 0.0f;
    // The wave after which the entry takes part.
    int UnlockAfter = 0;
};

} // namespace bridgehold

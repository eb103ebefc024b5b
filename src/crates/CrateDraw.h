#pragma once
#include "src/foundation/utilities/DrawData.h"

#include <functional>
#include <vector>

namespace bridgehold {

// The weighted draws of a crate's type and level. Each pass walks the entries from the last to
// the first with a fresh number r in [0, 1] per entry: the first entry with r ≤ its chance (plus
// the bonus) wins and falls back to its base chance; every other entry grows by its increase.
// Passes repeat until one wins, at most MaxPasses: a list where nothing can ever win (no
// entries, chances that never rise above 0) gives its first entry's value, or 0 for an empty one.
class CrateDraw {
public:
    static constexpr int MaxPasses = 1000;
    using Uniform = std::function<float()>;

    static int RandType(std::vector<DrawData>& types, const Uniform& uniform);
    // Only the entries unlocked at the wave take part (UnlockAfter ≤ wave, the list in ascending
    // order of it), and always the first one, so a new game draws too.
    static int RandLevel(std::vector<DrawData>& levels, int wave, float tierChance, const Uniform& uniform);

private:
    static int Draw(std::vector<DrawData>& entries, std::size_t count, float bonus, const Uniform& uniform);
};

} // namespace bridgehold

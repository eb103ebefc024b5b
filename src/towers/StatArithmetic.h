#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace bridgehold {

// Float to int toward zero, as the stat formulas ask, but saturating: prestige multipliers grow
// without bound, and a plain cast of a float beyond the int range is undefined. NaN gives 0.
inline int TruncToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// a + b, saturating at the int range instead of overflowing.
inline int AddSaturated(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

} // namespace bridgehold

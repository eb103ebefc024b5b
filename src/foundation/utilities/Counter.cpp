#include "src/foundation/utilities/Counter.h"

#include <limits>

namespace bridgehold {

// Running past the ends of a 32-bit count is an error in the callers, reported instead of wrapping.
std::int32_t Counter::Increese() {
    if (m_value == std::numeric_limits<std::int32_t>::max()) {
        throw CounterOverflowException("Counter cannot go above its largest value");
    }
    return ++m_value;
}

std::int32_t Counter::Decreese() {
    if (m_value == std::numeric_limits<std::int32_t>::min()) {
        throw CounterOverflowException("Counter cannot go below its smallest value");
    }
    return --m_value;
}

} // namespace bridgehold

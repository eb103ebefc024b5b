/*
 * Scales premium amounts through float, with the result clamped to the count's range, and hands
 * their text to NumberFormater.
 */
#include "src/foundation/currency/Premium.h"

#include "src/foundation/currency/NumberFormater.h"

#include <cmath>

namespace bridgehold {

Premium operator*(Premium a, float factor) {
    const float product = static_cast<float>(a.m_value) * factor;
    // Written as a negation so that not-a-number lands here too, along with zero and negative
    // products.
    if (!(product > 0.0f)) {
        return Premium(0u);
    }
    // 4294967296 is the first float past the range; everything below it truncates safely.
    if (product >= 4294967296.0f) {
        return Premium(UINT32_MAX);
    }
    return Premium(static_cast<std::uint32_t>(product));
}

float Premium::Log(Premium premium, int base) {
    return std::log(static_cast<float>(premium.m_value)) / std::log(static_cast<float>(base));
}

std::string Premium::GetText() const {
    // The cast picks the 64-bit overload; a 32-bit unsigned argument would be ambiguous between
    // the overloads.
    return NumberFormater::GetText(static_cast<std::uint64_t>(m_value));
}

} // namespace bridgehold

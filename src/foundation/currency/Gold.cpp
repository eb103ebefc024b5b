/*
 * Holds the gold operations that take more than one step. Text for the interface goes through
 * NumberFormater, while Parse and ToString use the invariant number functions.
 */
#include "src/foundation/currency/Gold.h"

#include "src/foundation/content/records/InvariantNumber.h"
#include "src/foundation/currency/NumberFormater.h"

#include <cmath>

namespace bridgehold {

const Gold Gold::Zero{0.0};

int Gold::CompareTo(Gold other) const {
    const bool thisNan = std::isnan(m_value);
    const bool otherNan = std::isnan(other.m_value);
    if (thisNan || otherNan) {
        // Settled first because every comparison with not-a-number is false, so the line below
        // would answer 0 for it against any amount.
        return thisNan == otherNan ? 0 : (thisNan ? -1 : 1);
    }
    return m_value < other.m_value ? -1 : (m_value > other.m_value ? 1 : 0);
}

bool Gold::Equals(const ICurrency& other) const {
    // The cast gives null for another kind of currency, which therefore never equals gold,
    // whatever its count.
    const auto* gold = dynamic_cast<const Gold*>(&other);
    return gold != nullptr && gold->m_value == m_value;
}

Gold Gold::Parse(std::string_view text) {
    if (const auto value = ParseInvariantDouble(text)) {
        return Gold(*value);
    }
    throw GoldFormatException("Not an amount of gold: \"" + std::string(text) + "\"");
}

double Gold::Log(Gold gold, int base) {
    return std::log(gold.m_value) / std::log(static_cast<double>(base));
}

std::string Gold::GetText() const {
    return NumberFormater::GetText(m_value);
}

std::string Gold::GetGoldRoundedDown() const {
    return NumberFormater::GetGoldRoundedDown(m_value);
}

std::string Gold::ToString() const {
    return PlainDecimalText(m_value);
}

} // namespace bridgehold

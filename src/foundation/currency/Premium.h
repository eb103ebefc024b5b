#pragma once
#include "src/foundation/currency/ICurrency.h"

#include <compare>
#include <cstdint>
#include <string>

namespace bridgehold {

// Hard currency, shown as tokens: a 32-bit unsigned count whose arithmetic wraps. Callers check
// the balance before subtracting.
//
// It converts from int and unsigned implicitly but back only explicitly: implicit conversions
// both ways would make every mixed expression such as `premium + 5` ambiguous.
class Premium final : public ICurrency {
public:
    constexpr Premium() = default;
    constexpr Premium(std::uint32_t value) : m_value(value) {}
    // The same 32 bits: -1 becomes 4294967295.
    constexpr Premium(int value) : m_value(static_cast<std::uint32_t>(value)) {}
    Premium(const Premium&) = default;
    Premium& operator=(const Premium&) = default;

    constexpr std::uint32_t Value() const { return m_value; }
    constexpr explicit operator std::uint32_t() const { return m_value; }
    constexpr explicit operator int() const { return static_cast<int>(m_value); }
    bridgehold::Currency Currency() const override { return bridgehold::Currency::Premium; }

    friend Premium operator+(Premium a, Premium b) { return Premium(a.m_value + b.m_value); }
    friend Premium operator-(Premium a, Premium b) { return Premium(a.m_value - b.m_value); }
    // Computed in float and truncated toward zero; results outside the 32-bit range are clamped to
    // it (0 for not-a-number), since converting them would be undefined.
    friend Premium operator*(Premium a, float factor);
    friend bool operator==(Premium a, Premium b) { return a.m_value == b.m_value; }
    friend std::strong_ordering operator<=>(Premium a, Premium b) { return a.m_value <=> b.m_value; }

    int CompareTo(Premium other) const { return m_value < other.m_value ? -1 : (m_value > other.m_value ? 1 : 0); }
    static float Log(Premium premium, int base);

    std::string GetText() const override;
    std::string ToString() const { return std::to_string(m_value); }

private:
    std::uint32_t m_value = 0;
};

} // namespace bridgehold

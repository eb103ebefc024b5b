#pragma once
#include "src/foundation/currency/ICurrency.h"

#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bridgehold {

class GoldFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Soft currency. Amounts grow to astronomical sizes over a long game, hence a double; nothing
// here checks for overflow or sign, callers compare before they spend.
class Gold final : public ICurrency {
public:
    static const Gold Zero;

    constexpr Gold() = default;
    constexpr Gold(double value) : m_value(value) {}
    Gold(const Gold&) = default;
    Gold& operator=(const Gold&) = default;

    constexpr double Value() const { return m_value; }
    constexpr explicit operator double() const { return m_value; }
    bridgehold::Currency Currency() const override { return bridgehold::Currency::Gold; }

    friend Gold operator+(Gold a, Gold b) { return Gold(a.m_value + b.m_value); }
    friend Gold operator-(Gold a, Gold b) { return Gold(a.m_value - b.m_value); }
    friend Gold operator*(Gold a, Gold b) { return Gold(a.m_value * b.m_value); }
    // Scaling takes a double rather than an int: with an int overload, `gold * 2.5` would quietly
    // pick it and truncate the factor to 2. Whole factors convert exactly.
    friend Gold operator*(Gold a, double factor) { return Gold(a.m_value * factor); }
    friend Gold operator*(double factor, Gold a) { return Gold(factor * a.m_value); }
    // How many times b fits in a: a ratio, not an amount.
    friend double operator/(Gold a, Gold b) { return a.m_value / b.m_value; }
    friend bool operator==(Gold a, Gold b) { return a.m_value == b.m_value; }
    friend std::partial_ordering operator<=>(Gold a, Gold b) { return a.m_value <=> b.m_value; }

    // -1, 0 or 1 in the total order of doubles where not-a-number sorts first.
    int CompareTo(Gold other) const;
    bool Equals(const ICurrency& other) const;

    // Invariant decimal text ("." as the point, an optional exponent), as content tables hold it.
    static Gold Parse(std::string_view text);
    static double Log(Gold gold, int base);
    static Gold Max(Gold a, Gold b) { return b < a ? a : b; }

    std::string GetText() const override;
    std::string GetGoldRoundedDown() const;
    std::string ToString() const;

private:
    double m_value = 0;
};

} // namespace bridgehold

/*
 * Turns amounts into short text by finding the power of ten, dividing by the thousands group it
 * falls in and adding that group's suffix. The scaled value goes to WithDigits, or to
 * WithoutDigits once a double is past the last suffix, and both print through Printed. Values that
 * are not finite are turned away before their logarithm is cast to int, since that conversion
 * would be undefined.
 */
#include "src/foundation/currency/NumberFormater.h"

#include "src/foundation/currency/ArgumentOutOfRangeException.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <cstdio>

namespace bridgehold {
namespace {

constexpr int kLastGroup = 39;
// The amount at which the notation stops adding suffixes: 10^(3 * (kLastGroup + 1)).
constexpr double kPastLastSuffix = 1e120;
// 10^(3 * kLastGroup), the divisor that belongs to the last suffix.
constexpr double kLastGroupPower = 1e117;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0 ? "∞" : "-∞";
}

// printf's text with the decimal point forced to "." whatever the C locale says.
std::string Printed(double value, int decimals) {
    // The first call only measures. The buffer gets one more byte for the terminator, which is
    // dropped again after printing.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.pop_back();
    for (char& c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-') {
            c = '.';
        }
    }
    return text;
}

// Text made of nothing but zeros, point and minus becomes a plain zero: -0.001 at two digits is
// trimmed to "-0" and leaves here as "0".
std::string WithoutNegativeZero(std::string text) {
    return text.find_first_not_of("-0.") == std::string::npos ? "0" : text;
}

void CheckDigits(int numberOfDigits) {
    if (numberOfDigits < 0 || numberOfDigits > 2) {
        throw ArgumentOutOfRangeException("Number of digits must be 0, 1 or 2, not " + std::to_string(numberOfDigits));
    }
}

// The suffix group of a value and the digits shown after the point, or none for a value shown
// without a suffix (below a thousand, zero, negative or not finite).
struct SuffixPlace {
    // Index into m_sufixes, so it must stay within kLastGroup when used for a lookup.
    int group;
    int digits;
};

std::optional<SuffixPlace> SuffixGroup(double value) {
    if (!std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    // 12345 has a logarithm of about 4.09, so a is 4, the group 1 and the digits 1, which shows as
    // "12.3k". Values between 0 and 1 give zero or less and leave below.
    const int a = static_cast<int>(std::trunc(std::log10(value)));
    if (a < 3) {
        return std::nullopt;
    }
    return SuffixPlace{a / 3, 2 - a % 3};
}

} // namespace

std::string NumberFormater::GetText(double value) {
    const auto group = SuffixGroup(value);
    if (!group) {
        return WithoutDigits(value);
    }
    // Must come before the lookup: 1e120 falls in group 40, one past the end of the suffix table.
    if (value >= kPastLastSuffix) {
        return WithoutDigits(value / kLastGroupPower) + std::string(m_sufixes[kLastGroup]);
    }
    const auto [g, d] = *group;
    return WithDigits(value / std::pow(10.0, 3 * g), d) + std::string(m_sufixes[static_cast<std::size_t>(g)]);
}

std::string NumberFormater::GetGoldRoundedDown(double value) {
    const auto group = SuffixGroup(value);
    if (!group) {
        return WithoutDigits(value);
    }
    if (value >= kPastLastSuffix) {
        return WithoutDigits(std::floor(value / kLastGroupPower)) + std::string(m_sufixes[kLastGroup]);
    }
    const auto [g, d] = *group;
    // Floors in units of the last digit shown. For 1999, g is 1 and d is 2, so dividing by 10
    // gives 199 and the text is "1.99k". WithDigits then has nothing left to round up.
    const double b = std::floor(value / std::pow(10.0, 3 * g - d));
    return WithDigits(b / std::pow(10.0, d), d) + std::string(m_sufixes[static_cast<std::size_t>(g)]);
}

std::string NumberFormater::GetText(std::uint64_t value) {
    if (value == 0) {
        return "0";
    }
    // A float is precise enough for three figures. The largest 64-bit value is about 1.8e19, group
    // 6, so the lookup needs no check against the last suffix.
    const float asFloat = static_cast<float>(value);
    const int a = static_cast<int>(std::floor(std::log10(asFloat)));
    if (a <= 2) {
        return std::to_string(value);
    }
    const int g = a / 3;
    const int d = 2 - a % 3;
    const float mantissa = asFloat / std::pow(10.0f, static_cast<float>(3 * g));
    return WithDigits(mantissa, d) + std::string(m_sufixes[static_cast<std::size_t>(g)]);
}

std::string NumberFormater::GetText(int value) {
    if (value < 0) {
        // Through double: the magnitude of the smallest int does not fit an int.
        return "-" + WholeNumberText(-static_cast<double>(value));
    }
    return WholeNumberText(value);
}

std::string NumberFormater::GetText(float value) {
    if (!std::isfinite(value)) {
        return WithoutDigits(value);
    }
    if (value < 0) {
        // The magnitude is formatted on its own because the logarithm needs a positive number.
        return "-" + GetText(-value);
    }
    if (value < 1) {
        return WithDigits(value, 2);
    }
    const int a = static_cast<int>(std::floor(std::log10(value)));
    if (a <= 2) {
        // Below a thousand a float keeps up to two decimals, unlike the double overload, which
        // shows whole numbers there: 12.25 stays "12.25" here and becomes "12" in the other.
        return WithDigits(value, 2);
    }
    const int g = a / 3;
    const int d = 2 - a % 3;
    const float mantissa = value / std::pow(10.0f, static_cast<float>(3 * g));
    return WithDigits(mantissa, d) + std::string(m_sufixes[static_cast<std::size_t>(g)]);
}

std::string NumberFormater::GetTextN0(float value) {
    // Not-a-number fails the comparison and is handled by GetText. Negative amounts pass it
    // whatever their size, so -5000 reads "-5,000" without a suffix.
    return value < 1000 ? WithoutDigits(value) : GetText(value);
}

std::string NumberFormater::GetText(double value, int numberOfDigits) {
    return WithDigits(value, numberOfDigits);
}

std::string NumberFormater::WithDigits(double value, int numberOfDigits) {
    CheckDigits(numberOfDigits);
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const double scale = std::pow(10.0, numberOfDigits);
    // Rounded half away from zero first, as players expect 2.5 to show as 3.
    const double scaled = std::round(value * scale);
    // Scaling can overflow for values near the top of the double range. They have no fraction to
    // round, so the value itself is printed.
    const double rounded = std::isfinite(scaled) ? scaled / scale : value;
    std::string text = Printed(rounded, numberOfDigits);
    // Without a decimal point the zeros belong to the number, and trimming would turn 100 into 1.
    if (numberOfDigits > 0) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return WithoutNegativeZero(text);
}

std::string NumberFormater::WithDigits(float value, int numberOfDigits) {
    return WithDigits(static_cast<double>(value), numberOfDigits);
}

std::string NumberFormater::WithoutDigits(int value) {
    return WithoutDigits(static_cast<double>(value));
}

std::string NumberFormater::WithoutDigits(float value) {
    return WithoutDigits(static_cast<double>(value));
}

std::string NumberFormater::WithoutDigits(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    const double rounded = std::round(value);
    if (rounded == 0) {
        return "0";
    }
    // Printed without its sign, so that the minus does not count as a digit when the separators
    // are placed.
    const std::string digits = Printed(std::fabs(rounded), 0);
    std::string text = rounded < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: in 1234567,
        // before the 2 and before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return text;
}

std::string NumberFormater::WholeNumberText(double positive) {
    if (positive == 0) {
        return "0";
    }
    // Expects a positive value, zero having left above. The int overload calls this with
    // magnitudes up to 2147483648, which gives group 3 and "2.15b".
    const int a = static_cast<int>(std::floor(std::log10(positive)));
    if (a <= 2) {
        return WithoutDigits(positive);
    }
    const int g = a / 3;
    const int d = 2 - a % 3;
    return WithDigits(positive / std::pow(10.0, 3 * g), d) + std::string(m_sufixes[static_cast<std::size_t>(g)]);
}

} // namespace bridgehold

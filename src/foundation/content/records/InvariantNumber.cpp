/*
 * Converts doubles to and from text without regard to the machine's locale. Writing looks for the
 * shortest digit string that parses back to the same double, with ParseInvariantDouble as the
 * judge, and then places the decimal point without an exponent.
 */
#include "src/foundation/content/records/InvariantNumber.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace bridgehold {
namespace {

// Mantissa digits and decimal exponent of `value` (positive, finite) in scientific notation
// with `precision` digits after the point.
struct Scientific {
    std::string digits;
    int exponent = 0;
};

Scientific ToScientific(double value, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    Scientific result;
    const char* cursor = buffer;
    // Only digits are kept: the decimal point's character depends on the C locale.
    for (; *cursor != 'e'; ++cursor) {
        if (std::isdigit(static_cast<unsigned char>(*cursor))) {
            result.digits.push_back(*cursor);
        }
    }
    result.exponent = std::atoi(cursor + 1);
    return result;
}

double FromScientific(const Scientific& number) {
    std::string text = number.digits.substr(0, 1) + "." + number.digits.substr(1) + "e" + std::to_string(number.exponent);
    // NAN compares unequal to everything, so a rounding that overflows, as the largest double does
    // at one digit, makes the caller try more digits.
    return ParseInvariantDouble(text).value_or(NAN);
}

} // namespace

std::string PlainDecimalText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";
    }
    const double magnitude = std::fabs(value);
    Scientific shortest;
    // 2.5 is not recovered at precision 0, which keeps one digit, but is at precision 1.
    for (int precision = 0; precision <= 17; ++precision) {
        shortest = ToScientific(magnitude, precision);
        if (FromScientific(shortest) == magnitude) {
            break;
        }
    }
    while (shortest.digits.size() > 1 && shortest.digits.back() == '0') {
        shortest.digits.pop_back();
    }

    const int digitCount = static_cast<int>(shortest.digits.size());
    const int pointPosition = shortest.exponent + 1; // digits before the decimal point
    std::string text = value < 0 ? "-" : "";
    // 0.05 has digits "5" and pointPosition -1, giving "0." + "0" + "5"; 1200 has "12" and 4,
    // giving "12" + "00"; 2.5 has "25" and 1, giving "2" + "." + "5".
    if (pointPosition <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-pointPosition), '0') + shortest.digits;
    } else if (pointPosition >= digitCount) {
        text += shortest.digits + std::string(static_cast<std::size_t>(pointPosition - digitCount), '0');
    } else {
        const auto split = static_cast<std::size_t>(pointPosition);
        text += shortest.digits.substr(0, split) + "." + shortest.digits.substr(split);
    }
    return text;
}

std::optional<double> ParseInvariantDouble(std::string_view text) {
    // The stream would skip leading white space, so it is refused up front.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return std::nullopt;
    }
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    // fail() is tested first, as peek() on a stream already at its end may set the fail bit
    // itself. Leftover characters, as in "12x", reject the text.
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return value;
}

} // namespace bridgehold

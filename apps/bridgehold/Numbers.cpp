/*
 * Parses numbers by letting the standard library read as far as it can and then requiring that it
 * stopped exactly at the end of the text. Both functions accept the two limits themselves and
 * answer nullopt, without throwing, for everything they refuse.
 */
#include "apps/bridgehold/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bridgehold {

std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end, and a number too large for 64 bits sets the error. from_chars
    // skips no spaces and takes no plus sign, so " 7" and "+7" fail too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseReal(std::string_view text, double min, double max) {
    // strtod needs a terminated string; from_chars for doubles is missing from the web toolchain.
    const std::string copy(text);
    // strtod would skip leading white space, so it is refused beforehand.
    if (copy.empty() || std::isspace(static_cast<unsigned char>(copy.front())) != 0) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The finite check also catches "nan", which would pass both range comparisons, and "1e999",
    // which overflows to infinity.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value) || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

} // namespace bridgehold

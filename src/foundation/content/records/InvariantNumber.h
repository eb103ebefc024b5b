#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bridgehold {

// Number text that means the same on every machine, whatever the device's locale: "." as the
// decimal point, no grouping.

// The shortest digits that read back as the same double, written out in full without an
// exponent: 5 -> "5", 2.5 -> "2.5", 1e21 -> "1000000000000000000000".
std::string PlainDecimalText(double value);

// A decimal with an optional sign, fraction and exponent; none for anything else, including
// surrounding spaces and values beyond the double range.
std::optional<double> ParseInvariantDouble(std::string_view text);

} // namespace bridgehold

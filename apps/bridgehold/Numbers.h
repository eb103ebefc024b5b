#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace bridgehold {

// Strict parsing of what a user or a script typed: the whole text must be the number, and it
// must lie in [min, max]. Anything else answers nothing.
std::optional<std::int64_t> ParseWhole(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<double> ParseReal(std::string_view text, double min, double max);

} // namespace bridgehold

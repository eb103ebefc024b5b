#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bridgehold {

// A moment as the save file keeps it: 100-nanosecond ticks since 1601-01-01 00:00 UTC, written
// as the text of a JSON object with that one member, {"Value":133...}.
struct JsonDateTime {
    using DateTime = std::chrono::system_clock::time_point;

    std::int64_t Value = 0;

    // The system clock already counts in UTC, so no local-time conversion is needed.
    static JsonDateTime FromDateTime(DateTime moment);
    // None for text that is not such an object, or a moment the system clock cannot hold.
    static std::optional<JsonDateTime> FromJsonText(std::string_view text);

    DateTime ToDateTime() const;
    std::string ToJsonText() const;
};

} // namespace bridgehold

#include "engine/services/WallClockText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {

std::int64_t ToUnixMilliseconds(Application::WallClock time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

Application::WallClock FromUnixMilliseconds(std::int64_t milliseconds) {
    // The clock counts in finer steps than milliseconds; a far-off time read from a file would
    // overflow the conversion, so it is held to the clock's range.
    using Milliseconds = std::chrono::milliseconds;
    constexpr auto kLimit = std::chrono::duration_cast<Milliseconds>(Application::WallClock::duration::max()).count();
    const auto held = std::clamp<std::int64_t>(milliseconds, -kLimit, kLimit);
    return Application::WallClock(std::chrono::duration_cast<Application::WallClock::duration>(Milliseconds(held)));
}

std::string FormatUtc(Application::WallClock time) {
    const std::int64_t milliseconds = ToUnixMilliseconds(time);
    // Floor division, so that moments before 1970 still get a millisecond part in 0..999.
    std::int64_t seconds = milliseconds / 1000;
    std::int64_t remainder = milliseconds % 1000;
    if (remainder < 0) {
        remainder += 1000;
        --seconds;
    }
    const auto asTimeT = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[48];
    if (::gmtime_r(&asTimeT, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts) == 0) {
        return std::to_string(milliseconds) + "ms";
    }
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(remainder));
    return std::string(text) + millis;
}

} // namespace engine

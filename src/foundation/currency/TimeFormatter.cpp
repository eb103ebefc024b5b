#include "src/foundation/currency/TimeFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace bridgehold {
namespace {

std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

std::string TimeFormatter::GetDurrationDaysAndTimeShort(std::chrono::duration<double> duration) {
    const double seconds = duration.count();
    // Written so that not-a-number lands here too.
    if (!(seconds > 0)) {
        return "0m:0s";
    }
    // Far beyond any idle time, and small enough to count in whole seconds without overflow.
    const auto total = static_cast<std::int64_t>(std::floor(std::min(seconds, 1e15)));
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    if (days >= 1) {
        return std::to_string(days) + "d:" + TwoDigits(hours) + "h";
    }
    if (hours == 0) {
        return TwoDigits(minutes) + "m:" + TwoDigits(total % 60) + "s";
    }
    return TwoDigits(hours) + "h:" + TwoDigits(minutes) + "m";
}

} // namespace bridgehold

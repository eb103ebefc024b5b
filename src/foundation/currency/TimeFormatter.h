#pragma once
#include <chrono>
#include <string>

namespace bridgehold {

class TimeFormatter {
public:
    // The two largest units of a duration: "2d:05h", "03h:25m" or "04m:09s"; "0m:0s" for nothing.
    static std::string GetDurrationDaysAndTimeShort(std::chrono::duration<double> duration);
};

} // namespace bridgehold

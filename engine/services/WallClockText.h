#pragma once
#include "engine/core/Application.h"

#include <cstdint>
#include <string>

namespace engine {

// "2031-04-05T06:07:08.009Z": UTC, so that files read the same wherever the device travels.
std::string FormatUtc(Application::WallClock time);

// Whole milliseconds since 1970, the form the service files keep times in.
std::int64_t ToUnixMilliseconds(Application::WallClock time);
Application::WallClock FromUnixMilliseconds(std::int64_t milliseconds);

} // namespace engine

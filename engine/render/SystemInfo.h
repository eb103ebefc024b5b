#pragma once

namespace engine {

// Facts about the device that the game adapts to, answered by the current renderer's backend.
class SystemInfo {
public:
    static bool SupportsInstancing();
};

} // namespace engine

#pragma once
#include "engine/core/Event.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class Prefs;

// Facts about the running application and the events of its life on the device.
class Application {
public:
    using WallClock = std::chrono::system_clock::time_point;

    static const std::filesystem::path& DataFolder();
    static const std::string& Version();
    static std::uint64_t DeviceMemoryMegabytes();
    static Prefs& Preferences();

    // Focus is lost when another app covers ours; pause is the app being sent to the background.
    // Game time is frozen while paused.
    static bool IsFocused();
    static bool IsPaused();
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
    static Event<bool>& OnFocusChanged();
    static Event<bool>& OnPauseChanged();

    // The date and time for rewards that continue while the game is closed. It is the wall clock
    // at start-up moved on by real time and by explicit jumps, so headless runs can skip hours.
    static WallClock Now();
    static void AdvanceWallClock(double seconds);

    // The folder the game keeps its files in when none is given: $XDG_DATA_HOME/bridgehold, or
    // ~/.local/share/bridgehold.
    static std::filesystem::path DefaultDataFolder();
};

} // namespace engine

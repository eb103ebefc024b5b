/*
 * Answers questions about the running application and switches its focus and pause state. The
 * flags, their events, the preferences and the clock's parts live in Engine, so the calls that use
 * them work on the current engine.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <unistd.h>

#ifndef BRIDGEHOLD_VERSION
#define BRIDGEHOLD_VERSION "0.0.0"
#endif

namespace engine {

const std::filesystem::path& Application::DataFolder() { return Engine::Current().m_dataFolder; }

const std::string& Application::Version() {
    static const std::string version = BRIDGEHOLD_VERSION;
    return version;
}

// Returns 0 when the system does not tell. 2,097,152 pages of 4096 bytes give 8192; the casts come
// before the product so that it is computed in 64 bits.
std::uint64_t Application::DeviceMemoryMegabytes() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / (1024 * 1024);
}

// Made at the first call and then owned by the engine.
Prefs& Application::Preferences() {
    Engine& engine = Engine::Current();
    if (!engine.m_prefs) {
        engine.m_prefs = std::make_unique<Prefs>(engine.m_dataFolder / "prefs.json");
    }
    return *engine.m_prefs;
}

bool Application::IsFocused() { return Engine::Current().m_focused; }
bool Application::IsPaused() { return Engine::Current().m_paused; }

// Handlers run only on a real change and after the flag is set, so one that asks IsFocused gets
// the new value.
void Application::SetFocus(bool focused) {
    Engine& engine = Engine::Current();
    if (engine.m_focused != focused) {
        engine.m_focused = focused;
        engine.m_onFocusChanged.Invoke(focused);
    }
}

// Engine::Frame reads this flag and advances game time by zero while it is set.
void Application::SetPaused(bool paused) {
    Engine& engine = Engine::Current();
    if (engine.m_paused != paused) {
        engine.m_paused = paused;
        engine.m_onPauseChanged.Invoke(paused);
    }
}

Event<bool>& Application::OnFocusChanged() { return Engine::Current().m_onFocusChanged; }
Event<bool>& Application::OnPauseChanged() { return Engine::Current().m_onPauseChanged; }

// Started at 12:00:00, with 90 seconds of real time and a jump of 3600, this gives 13:01:30.
Application::WallClock Application::Now() {
    const Engine& engine = Engine::Current();
    const double seconds = Time::RealTime() + engine.m_wallClockJumps;
    return engine.m_wallClockAtStart +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void Application::AdvanceWallClock(double seconds) { Engine::Current().m_wallClockJumps += seconds; }

// A variable that is set but empty counts as unset; with neither usable, the folder goes under the
// working directory.
std::filesystem::path Application::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "bridgehold";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "bridgehold";
    }
    return std::filesystem::current_path() / "bridgehold-data";
}

} // namespace engine

#pragma once
#include <glm/vec4.hpp>

namespace bridgehold {

// Colours that several pieces of the interface share, so they stay one family.
struct UIConstants {
    static constexpr glm::vec4 Red{1, 0, 0, 1};
    static constexpr glm::vec4 White{1, 1, 1, 1};
    // Every window's close button.
    static constexpr glm::vec4 WindowClose{0.85f, 0.28f, 0.22f, 1};
    // The mode buttons at rest wear the windows' slate; while their mode is on, the red of the
    // windows' close buttons, since a tap then leaves the mode.
    static constexpr glm::vec4 ModeOff{0.30f, 0.42f, 0.68f, 1};
    static constexpr glm::vec4 ModeOn = WindowClose;
};

} // namespace bridgehold

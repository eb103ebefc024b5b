#pragma once
#include "src/tutorial/UiWindowType.h"

namespace bridgehold {

// The windows and modes of UiWindowType as the tutorial opens them and asks about them: each
// opens as its own button opens it, so the bars, the camera and the labels follow.
class TutorialWindows {
public:
    TutorialWindows() = delete;

    static bool IsOpen(UiWindowType window);
    static void Open(UiWindowType window);
};

} // namespace bridgehold

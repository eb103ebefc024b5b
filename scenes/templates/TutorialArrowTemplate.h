#pragma once

namespace bridgehold::scenes {

// The arrow the tutorial points at damaged towers with.
inline constexpr const char* kTutorialArrowTemplate = "TutorialArrow";

// Its tip is at the object's origin and it points along its local -y, so placed at a point with
// the rotation (-45, 90, 0) it points down and to the right, at a tower below and right of it.
void RegisterTutorialArrowTemplate();

} // namespace bridgehold::scenes

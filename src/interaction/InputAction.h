#pragma once

namespace bridgehold {

// What the finger the input manager follows is doing.
enum class InputAction { None = 0, TowerDrag = 1, ManualTargeting = 2 };

} // namespace bridgehold

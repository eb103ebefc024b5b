#pragma once
#include <string_view>

namespace bridgehold {

// The battlefield surface a finger aims on. Manual aiming casts against this physics layer only,
// and among what it hits there takes only an object with this tag.
inline constexpr int TargetableAreaLayer = 12;
inline constexpr std::string_view TargetableAreaTag = "TargetableArea";

} // namespace bridgehold

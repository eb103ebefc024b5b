#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// The padlock over a shop item that is not for sale yet.
engine::Bitmap MakePadlock();
// The shop's pictures of the four tower types, in page order: wall, turret, mortar, tesla.
engine::Bitmap MakeTowerIcon(int page);
// The crate in which free towers arrive: a wooden box with bands.
engine::Bitmap MakeCrateIcon();

} // namespace assets

#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// Marks laid on the battlefield while the player carries a tower, white so that their material
// tints them.

// A ring touching the picture's edges, with notches that show it turning.
engine::Bitmap MakeRangeRing();
// A glowing frame around a cell.
engine::Bitmap MakeCellHighlight();

} // namespace assets

#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// The tutorial mask's cut-out: a white rounded box whose edge fades out softly, so the veil
// around it thins into the hole instead of stopping at a hard line.
engine::Bitmap MakeCutOut();

} // namespace assets

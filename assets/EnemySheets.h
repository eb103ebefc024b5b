#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// Pixels on each side of one frame of an enemy sprite sheet.
constexpr int kEnemyFramePixels = 64;

// An enemy sprite sheet (`sheetIndex` is its index, the enemies table's "materialId"): `frames`
// columns, the upper row walking and the lower row attacking, as the enemy animation reads them.
// Each sheet has its own colour and features so kinds can be told apart on the bridge. Throws
// engine::RenderError unless frames >= 1.
engine::Bitmap MakeEnemySheet(int sheetIndex, int frames);

} // namespace assets

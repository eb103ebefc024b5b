#pragma once
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

namespace assets {

// A white glow, brightest at its centre and fading to nothing at the edge, that particle
// materials tint: sparks, embers, smoke.
engine::Bitmap MakeSpark();
// `coins` gold coins heaped together, the coin effects that fly to the gold counter.
engine::Bitmap MakeCoinPile(int coins);
// One gold coin of `radius` pixels centred at `centre`, the counter's icon and the flying coins alike.
void PaintGoldCoin(engine::Bitmap& bitmap, glm::vec2 centre, float radius);

} // namespace assets

#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// Textures for the battlefield's flat pieces, each one tile that repeats seamlessly.
engine::Bitmap MakeBridgePlanks();  // the bridge deck: planks running across the lane
engine::Bitmap MakeGround();        // grass on the banks
engine::Bitmap MakeWater();         // the river under the bridge
engine::Bitmap MakeGridPlatform();  // a stone slab for one grid cell, with a bevelled rim

// Not a tile: the soft shadow of one cloud, white where it covers, to be tinted by its material.
engine::Bitmap MakeCloudShadow();

} // namespace assets

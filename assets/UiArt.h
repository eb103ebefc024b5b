#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// White, so the UI tints it: the fill and the background of every health and progress bar.
engine::Bitmap MakeHealthBar();
// A gold coin for the soft currency.
engine::Bitmap MakeGoldIcon();
// A violet token for the premium currency.
engine::Bitmap MakePremiumIcon();
// The game's emblem on the loading screen: a shield with the bridge and two towers on it.
engine::Bitmap MakeLogo();
// A white ring that the loading screen sweeps round with a radial fill.
engine::Bitmap MakeLoadingWheel();

} // namespace assets

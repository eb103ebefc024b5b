#pragma once
#include "engine/render/Bitmap.h"

namespace assets {

// White, so the UI tints it: the fill and the background of every health and progress bar.
engine::Bitmap MakeHealthBar();
// The same bar on the left half of a picture twice as wide, the right half clear: a window of
// half the width slid to the right shows less and less of the bar, the way the boss bars drain.
engine::Bitmap MakeBarFill();
// White, so the UI tints it: a rounded push button with a lip along its bottom edge.
engine::Bitmap MakeButton();
// A segment of the boss strip in its own colour: lit ones are passed waves.
engine::Bitmap MakeStripSegment(int color);
// The red disc behind the boss wave's number on the strip.
engine::Bitmap MakeBossBadge();
// The dark rounded strip of a toast, so that the white tint of its fade-in keeps it dark.
engine::Bitmap MakeToastPanel();
// The dark, translucent backdrop of the lose screen, deeper towards the edges.
engine::Bitmap MakeLoseBackground();
// The repair sign over a damaged tower: a white wrench on a round badge of `badge` colour. The
// towers scroll it upwards through its texture window, so it rises and comes round again.
engine::Bitmap MakeWrench(int badge);
// A gold coin for the soft currency.
engine::Bitmap MakeGoldIcon();
// A violet token for the premium currency.
engine::Bitmap MakePremiumIcon();
// The game's emblem on the loading screen: a shield with the bridge and two towers on it.
engine::Bitmap MakeLogo();
// The loading screen's night-blue backdrop, lit behind the emblem.
engine::Bitmap MakeLoadingBackdrop();
// A white ring that the loading screen sweeps round with a radial fill.
engine::Bitmap MakeLoadingWheel();
// The settings button's cog wheel.
engine::Bitmap MakeGear();

} // namespace assets

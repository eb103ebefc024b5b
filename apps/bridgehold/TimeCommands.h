#pragma once
#include "apps/bridgehold/CommandSession.h"

#include <functional>

namespace bridgehold {

// Frames are 1/60 s of game time.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The most game time one command may run: long enough for any real script, short enough that a
// typo cannot hang the run for hours.
constexpr double kMostSecondsPerCommand = 60.0 * 60;
constexpr long long kMostFramesPerCommand = 60LL * 60 * 60;

// Frames covering `seconds` of game time; the tolerance keeps "seconds 1" at exactly 60 frames
// despite rounding.
long long FramesFor(double seconds);

// The commands that move time and need nothing of the game: frames, seconds and clock. Frames
// run through `runFrames`.
void RegisterTimeCommands(CommandSession& session, std::function<void(long long frames)> runFrames);

} // namespace bridgehold

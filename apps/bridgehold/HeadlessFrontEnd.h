#pragma once
#include "apps/bridgehold/CommandLine.h"
#include "engine/core/Engine.h"

namespace bridgehold {

// What `bridgehold --headless` does: the game without a window or a picture, driven by a script
// or standard input through the automation protocol. Returns the exit status.
int RunHeadless(const CommandLine& options, const engine::EngineConfig& config);

} // namespace bridgehold

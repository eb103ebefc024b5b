#pragma once

namespace bridgehold {

// SIGTERM and SIGINT ask the game to end the way closing its window does, so a stopped run keeps
// the player's progress. A read of the standard input they interrupt fails instead of waiting on.
void InstallStopSignals();
// The signal that asked the game to end, or 0.
int StopSignal();
// The exit status of a run that ended as it should: 0, or 128 + the stop signal's number.
int StatusAfterStop();

} // namespace bridgehold

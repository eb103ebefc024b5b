#pragma once
#include <stdexcept>

namespace bridgehold {

// A wave was started while another one runs (or before the wave manager has its spawners).
class WaveCannotBeRunnedNow : public std::runtime_error {
public:
    WaveCannotBeRunnedNow() : std::runtime_error("") {}
};

// No wave could be loaded to run.
class WaveListIsEndedException : public std::runtime_error {
public:
    WaveListIsEndedException() : std::runtime_error("") {}
};

// The wave spawner asked for a level after its queue ran out.
class EndOfSpawnerQueueException : public std::runtime_error {
public:
    EndOfSpawnerQueueException() : std::runtime_error("") {}
};

} // namespace bridgehold

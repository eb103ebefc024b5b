#pragma once
#include <memory>

namespace engine {

class OpenAlBackend;

// The sound card of a run that has a speaker (a window): it plays the game of the current engine
// through OpenAL, and not while the game is in the background, as a phone keeps an app there
// quiet. A machine without one, or a device that goes away mid-game, leaves the game playing on
// in silence on the null backend, said once in the log.
class AudioDevice {
public:
    // Opens the system's default output and installs it as the current engine's backend.
    // Returns whether it did.
    bool Open();
    // Called between the frames of its engine: follows the game into and out of the background; a
    // device that is gone hands its game over to the null backend, and its sources forget the
    // voices they had on it.
    void Watch();
    bool IsOpen() const { return m_backend != nullptr; }

private:
    std::shared_ptr<OpenAlBackend> m_backend;
};

} // namespace engine

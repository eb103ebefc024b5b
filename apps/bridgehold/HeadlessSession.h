#pragma once
#include "apps/bridgehold/CommandSession.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace bridgehold {

// The automation protocol with the game: the time commands, `state`, background and foreground,
// the finger and button commands, `until-loaded` and the view commands. Frames are 1/60 s of game
// time and advance only on command.
class HeadlessSession : public CommandSession {
public:
    using FrameRunner = std::function<void(float deltaSeconds)>;
    // True once the game is asked to end from outside the script: a stop signal, a closed window.
    using EndCheck = std::function<bool()>;

    // Each frame goes through runFrame; by default straight to the current engine. By default
    // only a stop signal ends the game from outside.
    explicit HeadlessSession(FrameRunner runFrame = {}, EndCheck endedOutside = {});

    // Reads commands until the end of input, quit, or an end from outside. Quit and an end from
    // outside leave the game as a phone's system would close it (see AppLife::Leave). Returns the
    // exit status: 128 + the signal's number after a stop signal.
    int Run(std::istream& in, std::ostream& out, bool strict);
    // Runs the script file, or standard input without one; a file that cannot be read is
    // reported on standard error with status 2.
    int RunScript(const std::optional<std::filesystem::path>& script, bool strict);

    void RunFrames(long long count);
    // Runs frames until `done` holds, at most `mostFrames`; false when it never held. The wait's
    // last frame is not known while it runs, so every frame counts as having more to come.
    bool RunFramesUntil(const std::function<bool()>& done, long long mostFrames);
    // While a command runs its frames: how many come after the one running now.
    long long FramesLeftInCommand() const { return m_framesLeft; }

private:
    void RegisterBuiltIns();

    FrameRunner m_runFrame;
    EndCheck m_endedOutside;
    long long m_framesLeft = 0;
};

} // namespace bridgehold

#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bridgehold {

// A command that cannot be carried out; its message becomes the reply's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The automation protocol: one command per line in, one JSON object per line out. Frames are
// 1/60 s of game time and advance only on command.
class HeadlessSession {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // The most game time one command may run: an hour of play.
    static constexpr double kMostSecondsPerCommand = 60.0 * 60;
    using Arguments = std::vector<std::string>;
    // Fills the reply's fields beside "ok"; throws CommandError when the command fails.
    using Handler = std::function<void(const Arguments&, nlohmann::ordered_json& reply)>;

    using FrameRunner = std::function<void(float deltaSeconds)>;
    // True once the game is asked to end from outside the script: a stop signal, a closed window.
    using EndCheck = std::function<bool()>;

    // Each frame goes through runFrame; by default straight to the current engine. By default
    // only a stop signal ends the game from outside.
    explicit HeadlessSession(FrameRunner runFrame = {}, EndCheck endedOutside = {});

    void Register(std::string name, std::size_t argumentCount, Handler handler);
    // A command whose last arguments may be left out.
    void Register(std::string name, std::size_t fewestArguments, std::size_t mostArguments, Handler handler);

    struct Outcome {
        std::string reply;
        bool ok = true;
        bool quit = false;
    };
    Outcome Execute(std::string_view line);

    // Reads commands until the end of input, quit, or an end from outside. Quit and an end from
    // outside leave the game as a phone's system would close it (see AppLife::Leave). Returns the
    // exit status: 128 + the signal's number after a stop signal.
    int Run(std::istream& in, std::ostream& out, bool strict);

    static bool IsSkipped(std::string_view line);
    void RunFrames(long long count);

private:
    struct Command {
        std::size_t fewestArguments;
        std::size_t mostArguments;
        Handler handler;
    };
    void RegisterBuiltIns();

    FrameRunner m_runFrame;
    EndCheck m_endedOutside;
    std::map<std::string, Command, std::less<>> m_commands;
};

} // namespace bridgehold

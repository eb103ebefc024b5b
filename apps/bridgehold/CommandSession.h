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

// The automation protocol's commands without the game: one command per line in, exactly one JSON
// object per line out, whatever bytes arrive.
class CommandSession {
public:
    // Longer lines are no command anyone types; they are answered with an error, read no further.
    static constexpr std::size_t kMostLineBytes = 64 * 1024;
    using Arguments = std::vector<std::string>;
    // Fills the reply's fields beside "ok"; throws CommandError when the command fails.
    using Handler = std::function<void(const Arguments&, nlohmann::ordered_json& reply)>;

    void Register(std::string name, std::size_t argumentCount, Handler handler);
    // A command whose last arguments may be left out.
    void Register(std::string name, std::size_t fewestArguments, std::size_t mostArguments, Handler handler);

    struct Outcome {
        std::string reply;
        bool ok = true;
        bool quit = false;
    };
    Outcome Execute(std::string_view line);

    // Reads commands until the end of input, quit, or `stopped` answers true (checked before each
    // line). Returns the exit status: 1 after a failure when `strict`, otherwise 0.
    int Run(std::istream& in, std::ostream& out, bool strict, const std::function<bool()>& stopped = {});

    static bool IsSkipped(std::string_view line);

private:
    struct Command {
        std::size_t fewestArguments;
        std::size_t mostArguments;
        Handler handler;
    };
    std::map<std::string, Command, std::less<>> m_commands;
};

} // namespace bridgehold

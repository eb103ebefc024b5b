#include "apps/bridgehold/CommandSession.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <ostream>

namespace bridgehold {
namespace {

constexpr std::string_view kSpaces = " \t\r\n\v\f";
// An error quotes what it was sent; a reply stays a line a person can read.
constexpr std::size_t kMostErrorBytes = 300;

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t start = line.find_first_not_of(kSpaces); start != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(kSpaces, start);
        words.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        start = end == std::string_view::npos ? end : line.find_first_not_of(kSpaces, end);
    }
    return words;
}

std::string Shortened(std::string text) {
    if (text.size() > kMostErrorBytes) {
        text.resize(kMostErrorBytes);
        text += "...";
    }
    return text;
}

// One line of input, or false at its end. A line past the bound is kept one byte past it, so it
// is still seen to be too long, and the rest of it is skipped unread.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    bool any = false;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') {
            return true;
        }
        if (line.size() <= CommandSession::kMostLineBytes) {
            line.push_back(static_cast<char>(c));
        }
    }
    return any;
}

} // namespace

bool CommandSession::IsSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(kSpaces);
    return first == std::string_view::npos || line[first] == '#';
}

void CommandSession::Register(std::string name, std::size_t argumentCount, Handler handler) {
    Register(std::move(name), argumentCount, argumentCount, std::move(handler));
}

void CommandSession::Register(std::string name, std::size_t fewestArguments, std::size_t mostArguments,
                              Handler handler) {
    m_commands[std::move(name)] = {fewestArguments, mostArguments, std::move(handler)};
}

CommandSession::Outcome CommandSession::Execute(std::string_view line) {
    Outcome outcome;
    nlohmann::ordered_json reply = {{"ok", true}};
    try {
        if (line.size() > kMostLineBytes) {
            throw CommandError("the line is longer than " + std::to_string(kMostLineBytes) + " bytes");
        }
        const auto words = SplitWords(line);
        if (words.empty()) {
            throw CommandError("empty command");
        }
        const auto found = m_commands.find(words.front());
        if (found == m_commands.end()) {
            throw CommandError("unknown command '" + words.front() + "'");
        }
        const Arguments args(words.begin() + 1, words.end());
        const Command& command = found->second;
        if (args.size() < command.fewestArguments || args.size() > command.mostArguments) {
            const std::string expected = command.fewestArguments == command.mostArguments
                                             ? std::to_string(command.fewestArguments)
                                             : std::to_string(command.fewestArguments) + " to " +
                                                   std::to_string(command.mostArguments);
            throw CommandError(words.front() + ": expected " + expected + " argument(s), got " +
                               std::to_string(args.size()));
        }
        command.handler(args, reply);
        outcome.quit = words.front() == "quit";
    } catch (const std::exception& error) {
        // Bad commands and failures of the game alike become an error reply, never a crash.
        reply = {{"ok", false}, {"error", Shortened(error.what())}};
        outcome.ok = false;
    }
    // Replacement keeps odd bytes from a script from turning into an exception while printing;
    // control characters are escaped, so the reply is one line.
    outcome.reply = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return outcome;
}

int CommandSession::Run(std::istream& in, std::ostream& out, bool strict, const std::function<bool()>& stopped) {
    std::string line;
    while (!(stopped && stopped()) && ReadLine(in, line)) {
        if (IsSkipped(line)) {
            continue;
        }
        const Outcome outcome = Execute(line);
        out << outcome.reply << '\n' << std::flush;
        if (outcome.quit) {
            return 0;
        }
        if (!outcome.ok && strict) {
            return 1;
        }
    }
    return 0;
}

} // namespace bridgehold

#include "apps/bridgehold/HeadlessSession.h"

#include "apps/bridgehold/AppLife.h"
#include "apps/bridgehold/GameCommands.h"
#include "apps/bridgehold/InputCommands.h"
#include "apps/bridgehold/Numbers.h"
#include "apps/bridgehold/StateReport.h"
#include "apps/bridgehold/StopSignals.h"
#include "apps/bridgehold/ViewCommands.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace bridgehold {
namespace {

// Long enough for any real script (an hour of play per command), short enough that a typo
// cannot hang the run for days.
constexpr long long kMostFramesPerCommand = 60LL * 60 * 60;
constexpr double kMostClockJump = 10.0 * 365 * 24 * 60 * 60;

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

HeadlessSession::HeadlessSession(FrameRunner runFrame, EndCheck endedOutside)
    : m_runFrame(std::move(runFrame)), m_endedOutside(std::move(endedOutside)) {
    if (!m_runFrame) {
        m_runFrame = [](float deltaSeconds) { engine::Engine::Current().Frame(deltaSeconds); };
    }
    if (!m_endedOutside) {
        m_endedOutside = [] { return StopSignal() != 0; };
    }
    RegisterBuiltIns();
}

bool HeadlessSession::IsSkipped(std::string_view line) {
    const std::string trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == '#';
}

void HeadlessSession::RunFrames(long long count) {
    for (long long i = 0; i < count && !m_endedOutside(); ++i) {
        m_runFrame(kFrameSeconds);
    }
}

void HeadlessSession::Register(std::string name, std::size_t argumentCount, Handler handler) {
    Register(std::move(name), argumentCount, argumentCount, std::move(handler));
}

void HeadlessSession::Register(std::string name, std::size_t fewestArguments, std::size_t mostArguments,
                               Handler handler) {
    m_commands[std::move(name)] = {fewestArguments, mostArguments, std::move(handler)};
}

void HeadlessSession::RegisterBuiltIns() {
    Register("frames", 1, [this](const Arguments& args, nlohmann::ordered_json& reply) {
        const auto count = ParseWhole(args[0], 0, kMostFramesPerCommand);
        if (!count) {
            throw CommandError("frames: expected a whole number from 0 to " + std::to_string(kMostFramesPerCommand) +
                               ", got '" + args[0] + "'");
        }
        RunFrames(*count);
        reply["frame"] = engine::Time::FrameCount();
    });
    Register("seconds", 1, [this](const Arguments& args, nlohmann::ordered_json& reply) {
        const auto seconds = ParseReal(args[0], 0, kMostSecondsPerCommand);
        if (!seconds) {
            throw CommandError("seconds: expected a number of seconds from 0 to " +
                               std::to_string(static_cast<int>(kMostSecondsPerCommand)) + ", got '" + args[0] + "'");
        }
        // The tolerance keeps "seconds 1" at exactly 60 frames despite rounding.
        RunFrames(static_cast<long long>(std::ceil(*seconds / kFrameSeconds - 1e-6)));
        reply["frame"] = engine::Time::FrameCount();
    });
    Register("state", 0, [](const Arguments&, nlohmann::ordered_json& reply) { reply["state"] = BuildStateReport(); });
    Register("background", 0, [](const Arguments&, nlohmann::ordered_json&) { AppLife::SentToBackground(); });
    Register("foreground", 0, [](const Arguments&, nlohmann::ordered_json&) { AppLife::BroughtToForeground(true); });
    Register("clock", 1, [](const Arguments& args, nlohmann::ordered_json&) {
        const auto seconds = ParseReal(args[0], 0, kMostClockJump);
        if (!seconds) {
            throw CommandError("clock: expected a number of seconds >= 0 (at most ten years), got '" + args[0] + "'");
        }
        engine::Application::AdvanceWallClock(*seconds);
    });
    Register("screenshot", 1, [](const Arguments&, nlohmann::ordered_json&) {
        throw CommandError("screenshot: only the window build can take screenshots");
    });
    Register("quit", 0, [this](const Arguments&, nlohmann::ordered_json& reply) {
        AppLife::Leave(m_runFrame);
        reply["frame"] = engine::Time::FrameCount();
    });
    RegisterInputCommands(*this);
    RegisterGameCommands(*this);
    RegisterViewCommands(*this);
}

HeadlessSession::Outcome HeadlessSession::Execute(std::string_view line) {
    const auto words = SplitWords(line);
    Outcome outcome;
    nlohmann::ordered_json reply = {{"ok", true}};
    try {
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
        reply = {{"ok", false}, {"error", error.what()}};
        outcome.ok = false;
    }
    // Replacement keeps odd bytes from a script from turning into an exception while printing.
    outcome.reply = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return outcome;
}

int HeadlessSession::Run(std::istream& in, std::ostream& out, bool strict) {
    for (std::string line; !m_endedOutside() && std::getline(in, line);) {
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
    if (!m_endedOutside()) {
        return 0;
    }
    AppLife::Leave(m_runFrame);
    return StatusAfterStop();
}

} // namespace bridgehold

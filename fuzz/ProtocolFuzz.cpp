// The automation protocol's command reading on any bytes: every line that is not blank or a
// comment gets exactly one reply, and every reply is one JSON object with "ok".
#include "apps/bridgehold/CommandSession.h"
#include "apps/bridgehold/TimeCommands.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace bridgehold;

CommandSession& Session() {
    static engine::Engine engine(engine::EngineConfig{"/nonexistent/bridgehold-fuzz", 0});
    static CommandSession session = [] {
        CommandSession made;
        // Frames would only advance an empty engine; the harness is after the parsing.
        RegisterTimeCommands(made, [](long long) {});
        return made;
    }();
    return session;
}

void Fail(const char* what, const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", what, line.c_str());
    std::abort();
}

// The lines the session must answer, as it reads them, if no quit ends it first.
std::size_t AnsweredLines(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        line = line.substr(0, CommandSession::kMostLineBytes + 1);
        if (!CommandSession::IsSkipped(line)) {
            ++count;
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::ostringstream out;
    Session().Run(in, out, false);

    std::size_t replies = 0;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line); ++replies) {
        const nlohmann::json reply = nlohmann::json::parse(line, nullptr, false);
        if (!reply.is_object() || !reply.contains("ok") || !reply["ok"].is_boolean()) {
            Fail("a reply is not one JSON object with ok", line);
        }
    }
    const std::size_t expected = AnsweredLines(text);
    const bool mayQuit = text.find("quit") != std::string::npos;
    if (replies > expected || (!mayQuit && replies != expected)) {
        Fail("replies and commands differ in number", std::to_string(replies) + " for " + std::to_string(expected));
    }
    return 0;
}

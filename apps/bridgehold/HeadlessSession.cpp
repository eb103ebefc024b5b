/*
 * Ties the automation commands to the running game: CommandSession::Run reads the lines, and the
 * handlers act on the game or run frames of a fixed length through m_runFrame. The frame loops and
 * the line loop both ask m_endedOutside, so a stop also cuts a long command short. After such a
 * stop, Run still gives the game its leaving frame.
 */
#include "apps/bridgehold/HeadlessSession.h"

#include "apps/bridgehold/AppLife.h"
#include "apps/bridgehold/EnemyReport.h"
#include "apps/bridgehold/GameCommands.h"
#include "apps/bridgehold/InputCommands.h"
#include "apps/bridgehold/StateReport.h"
#include "apps/bridgehold/StopSignals.h"
#include "apps/bridgehold/TimeCommands.h"
#include "apps/bridgehold/ViewCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace bridgehold {

HeadlessSession::HeadlessSession(FrameRunner runFrame, EndCheck endedOutside)
    : m_runFrame(std::move(runFrame)), m_endedOutside(std::move(endedOutside)) {
    // An empty callback means the default: frames of the current engine here, and below, an end
    // once StopSignal is not 0.
    if (!m_runFrame) {
        m_runFrame = [](float deltaSeconds) { engine::Engine::Current().Frame(deltaSeconds); };
    }
    if (!m_endedOutside) {
        m_endedOutside = [] { return StopSignal() != 0; };
    }
    RegisterBuiltIns();
}

void HeadlessSession::RunFrames(long long count) {
    for (long long i = 0; i < count && !m_endedOutside(); ++i) {
        // Set before the frame runs, so that during it the count says how many are still to come:
        // 2, 1, then 0 for a count of 3.
        m_framesLeft = count - i - 1;
        m_runFrame(kFrameSeconds);
    }
    m_framesLeft = 0;
}

// False means that the condition did not come true, whether the frames ran out or a stop came
// first.
bool HeadlessSession::RunFramesUntil(const std::function<bool()>& done, long long mostFrames) {
    bool held = done();
    for (long long frame = 0; !held && frame < mostFrames && !m_endedOutside(); ++frame) {
        // Whether another frame follows is unknown until done() is asked again, so 1 stands for
        // possibly more.
        m_framesLeft = 1;
        m_runFrame(kFrameSeconds);
        held = done();
    }
    m_framesLeft = 0;
    return held;
}

void HeadlessSession::RegisterBuiltIns() {
    RegisterTimeCommands(*this, [this](long long frames) { RunFrames(frames); });
    Register("state", 0, [](const Arguments&, nlohmann::ordered_json& reply) { reply["state"] = BuildStateReport(); });
    Register("wave", 0, [](const Arguments&, nlohmann::ordered_json& reply) {
        reply["frame"] = engine::Time::FrameCount();
        ReportWave(reply);
    });
    Register("enemies", 0, [](const Arguments&, nlohmann::ordered_json& reply) { reply["enemies"] = DescribeEnemies(); });
    Register("background", 0, [](const Arguments&, nlohmann::ordered_json&) { AppLife::SentToBackground(); });
    Register("foreground", 0, [](const Arguments&, nlohmann::ordered_json&) { AppLife::BroughtToForeground(true); });
    // Registering a name again replaces its handler, so a session able to take pictures can put
    // its own screenshot command over this one.
    Register("screenshot", 1, [](const Arguments&, nlohmann::ordered_json&) {
        throw CommandError("screenshot: only the window build can take screenshots");
    });
    Register("quit", 0, [this](const Arguments&, nlohmann::ordered_json& reply) {
        // This goes straight to m_runFrame, not through RunFrames and its stop check, so the last
        // frame runs even after a stop.
        AppLife::Leave(m_runFrame);
        reply["frame"] = engine::Time::FrameCount();
    });
    RegisterInputCommands(*this);
    RegisterGameCommands(*this);
    RegisterViewCommands(*this);
}

int HeadlessSession::RunScript(const std::optional<std::filesystem::path>& script, bool strict) {
    if (!script) {
        return Run(std::cin, std::cout, strict);
    }
    std::ifstream file(*script);
    if (!file) {
        // Standard output carries the replies, so this goes to the error stream. The 2 sets an
        // unreadable script apart from the 0 and 1 that CommandSession::Run returns.
        std::cerr << "bridgehold: cannot read script " << script->string() << '\n';
        return 2;
    }
    return Run(file, std::cout, strict);
}

int HeadlessSession::Run(std::istream& in, std::ostream& out, bool strict) {
    const int status = CommandSession::Run(in, out, strict, m_endedOutside);
    if (!m_endedOutside()) {
        return status;
    }
    // A stop sets aside the script's own status, and StatusAfterStop is asked only once the
    // leaving frame has run.
    AppLife::Leave(m_runFrame);
    return StatusAfterStop();
}

} // namespace bridgehold

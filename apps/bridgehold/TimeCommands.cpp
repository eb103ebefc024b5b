/*
 * Registers the commands "frames", "seconds" and "clock" on a session. The first two turn their
 * argument into a frame count, run it through the one shared `runFrames` callback and answer with
 * the frame count reached. "clock" shifts the wall clock instead and runs no frames. An argument
 * that does not parse within its range throws CommandError before time moves.
 */
#include "apps/bridgehold/TimeCommands.h"

#include "apps/bridgehold/Numbers.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace bridgehold {
namespace {

using Arguments = CommandSession::Arguments;

constexpr double kMostClockJump = 10.0 * 365 * 24 * 60 * 60;

} // namespace

// Rounds up, so a part of a frame costs a whole one: 0.02 s is about 1.2 frames and gives 2, while
// 0 gives 0.
long long FramesFor(double seconds) { return static_cast<long long>(std::ceil(seconds / kFrameSeconds - 1e-6)); }

void RegisterTimeCommands(CommandSession& session, std::function<void(long long frames)> runFrames) {
    // Both handlers hold this pointer, so the callback lives as long as either of them.
    auto run = std::make_shared<std::function<void(long long)>>(std::move(runFrames));
    session.Register("frames", 1, [run](const Arguments& args, nlohmann::ordered_json& reply) {
        const auto count = ParseWhole(args[0], 0, kMostFramesPerCommand);
        // Tests for a missing value, not for zero: "frames 0" is valid.
        if (!count) {
            throw CommandError("frames: expected a whole number from 0 to " + std::to_string(kMostFramesPerCommand) +
                               ", got '" + args[0] + "'");
        }
        (*run)(*count);
        reply["frame"] = engine::Time::FrameCount();
    });
    session.Register("seconds", 1, [run](const Arguments& args, nlohmann::ordered_json& reply) {
        const auto seconds = ParseReal(args[0], 0, kMostSecondsPerCommand);
        if (!seconds) {
            throw CommandError("seconds: expected a number of seconds from 0 to " +
                               std::to_string(static_cast<int>(kMostSecondsPerCommand)) + ", got '" + args[0] + "'");
        }
        (*run)(FramesFor(*seconds));
        reply["frame"] = engine::Time::FrameCount();
    });
    session.Register("clock", 1, [](const Arguments& args, nlohmann::ordered_json&) {
        const auto seconds = ParseReal(args[0], 0, kMostClockJump);
        if (!seconds) {
            throw CommandError("clock: expected a number of seconds >= 0 (at most ten years), got '" + args[0] + "'");
        }
        engine::Application::AdvanceWallClock(*seconds);
    });
}

} // namespace bridgehold

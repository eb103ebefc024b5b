/*
 * Drives a headless game through its text protocol and checks the JSON replies together with the
 * engine's own frame count, clock and pause state. Execute answers a single command, while Run
 * reads a whole script from a stream and writes the replies to another. The fixture gives a test
 * its own engine and session, so frame counts start at zero and add up from command to command
 * within a test. The last test parses command lines and needs no engine.
 */
#include "apps/bridgehold/CommandLine.h"
#include "apps/bridgehold/HeadlessSession.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

class HeadlessSessionTest : public ::testing::Test {
protected:
    HeadlessSessionTest() { engine::Log::SetEcho(false); }

    nlohmann::ordered_json Reply(std::string_view line) { return nlohmann::json::parse(m_session.Execute(line).reply); }

    // Declared before the session, so the engine is built first and destroyed last.
    engine::Engine m_engine{engine::EngineConfig{testing::TestFolder(), 1}};
    HeadlessSession m_session;
};

// The rows cover a wrong argument count, text that is no number, overflow, values that are not
// finite, and values outside a range. The two upper limits agree: 3600 seconds at sixty frames a
// second are 216000 frames.
TEST_F(HeadlessSessionTest, BadCommandsAnswerAnErrorNamingTheProblem) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    const Case cases[] = {
        {"jump", "unknown command 'jump'"},
        {"frames", "expected 1 argument"},
        {"frames 1 2", "expected 1 argument"},
        {"frames ten", "got 'ten'"},
        {"frames -1", "got '-1'"},
        {"frames 1.5", "got '1.5'"},
        {"frames 99999999999999999999", "frames: expected a whole number"},
        {"seconds nan", "got 'nan'"},
        {"seconds inf", "got 'inf'"},
        {"seconds -2", "got '-2'"},
        {"clock 1e400", "got '1e400'"},
        {"state now", "expected 0 argument"},
        {"screenshot shot.png", "window build"},
        {"until-loaded 1 2", "expected 0 to 1 argument(s), got 2"},
        {"until-loaded -1", "got '-1'"},
        {"frames 216001", "from 0 to 216000"},
        {"seconds 3600.5", "from 0 to 3600"},
        {"clock -3", "got '-3'"},
    };
    for (const auto& c : cases) {
        const auto reply = Reply(c.line);
        EXPECT_EQ(reply["ok"], false) << c.line;
        // A search for a fragment rather than a comparison, so the wording around it may change
        // without breaking the test.
        EXPECT_NE(reply["error"].get<std::string>().find(c.fragment), std::string::npos)
            << c.line << " -> " << reply.dump();
    }
    EXPECT_EQ(engine::Time::FrameCount(), 0u) << "a refused command runs nothing";
}

TEST_F(HeadlessSessionTest, FramesAndSecondsAdvanceTheGame) {
    // The replies carry the running total: 10, then 10 + 60 = 70. The last step asks for 0.01 * 60
    // = 0.6 of a frame, which is rounded up to one, giving 71.
    EXPECT_EQ(Reply("frames 10")["frame"], 10);
    EXPECT_EQ(Reply("seconds 1")["frame"], 70) << "one second is sixty frames";
    EXPECT_EQ(Reply("seconds 0.01")["frame"], 71) << "a part of a frame is a whole frame";
    const auto state = Reply("state");
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["state"]["frame"], 71);
    EXPECT_EQ(state["state"]["timeStopped"], false);
}

TEST_F(HeadlessSessionTest, BackgroundPausesAndTheClockJumps) {
    Reply("background");
    EXPECT_TRUE(engine::Application::IsPaused());
    EXPECT_FALSE(engine::Application::IsFocused());
    Reply("frames 30");
    EXPECT_DOUBLE_EQ(engine::Time::GameTime(), 0.0) << "game time is frozen in the background";
    Reply("foreground");
    EXPECT_FALSE(engine::Application::IsPaused());

    // The clock command moves the application's wall clock, which is separate from the game time
    // checked above, so the difference is taken between two readings of Now.
    const auto before = engine::Application::Now();
    EXPECT_EQ(Reply("clock 3600")["ok"], true);
    EXPECT_NEAR(std::chrono::duration<double>(engine::Application::Now() - before).count(), 3600, 1e-3);
}

TEST_F(HeadlessSessionTest, StrictRunsStopAtTheFirstFailure) {
    // The comment and the blank line get no reply, so the output starts with the reply to "frames
    // 2". The bad command is still answered before the run stops with 1, and "frames 3" leaves no
    // trace.
    std::istringstream input("# warm up\n\nframes 2\nbogus\nframes 3\n");
    std::ostringstream output;
    EXPECT_EQ(m_session.Run(input, output, true), 1);
    EXPECT_EQ(output.str(), "{\"ok\":true,\"frame\":2}\n{\"ok\":false,\"error\":\"unknown command 'bogus'\"}\n");

    // The same session goes on from frame 2. The bad command no longer ends the run or spoils its
    // result of 0, and quit adds one frame to make 3; had "frames 3" run as well, the count would
    // be higher.
    std::istringstream lenient("bogus\nquit\nframes 3\n");
    std::ostringstream lenientOutput;
    EXPECT_EQ(m_session.Run(lenient, lenientOutput, false), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 3u) << "quit runs the frame that leaves the game, and nothing after it";
    EXPECT_TRUE(engine::Application::IsPaused()) << "the game was left as a phone closes an app";
}

// Whatever a script sends, each line that is not blank or a comment gets one reply, one line of
// JSON, and a reply quoting a bad command stays short.
TEST_F(HeadlessSessionTest, AnyBytesGetExactlyOneReplyLineEach) {
    const std::string megabyte(1 << 20, 'x');
    std::string binary;
    for (int i = 0; i < 256; ++i) {
        // Every byte value but the line feed, which would split this into two lines and upset the
        // count of replies.
        binary += i == '\n' ? ' ' : static_cast<char>(i);
    }
    // The explicit length of 9 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "fr".
    const std::vector<std::string> lines{megabyte, "frames " + megabyte, binary, std::string("fr\0ames 1", 9),
                                         "frames 1\r", "\xff\xfe state", "# a comment", "", "state"};
    std::string script;
    for (const std::string& line : lines) {
        script += line + "\n";
    }
    std::istringstream input(script + "frames 2");
    std::ostringstream output;
    EXPECT_EQ(m_session.Run(input, output, false), 0);

    std::vector<nlohmann::json> replies;
    std::istringstream printed(output.str());
    for (std::string line; std::getline(printed, line);) {
        // Holds for the megabyte commands too, so a reply cannot be quoting them whole.
        EXPECT_LT(line.size(), 1000u);
        replies.push_back(nlohmann::json::parse(line));
    }
    // Nine lines less the comment and the blank one leave seven, and the unterminated "frames 2"
    // makes eight. The test stops here on a mismatch, since the indexes below rely on that count.
    ASSERT_EQ(replies.size(), 8u) << output.str().substr(0, 2000);
    for (const std::size_t bad : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(replies[bad]["ok"], false) << bad;
    }
    EXPECT_NE(replies[0]["error"].get<std::string>().find("longer than"), std::string::npos);
    EXPECT_EQ(replies[4]["frame"], 1) << "a line may end in CR LF";
    EXPECT_EQ(replies[6]["ok"], true);
    // One frame from the CR LF line plus these two; the refused commands and state add none.
    EXPECT_EQ(replies[7]["frame"], 3) << "the last line needs no line end";
}

TEST(CommandLineTest, OptionsAndTheirErrors) {
    const auto options = ParseCommandLine({"--headless", "--seed", "12", "--data-dir", "saves/x", "--strict"});
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.strict);
    EXPECT_EQ(options.seed, 12u);
    EXPECT_EQ(options.dataDir, std::filesystem::path("saves/x"));
    // Not among the arguments above, so this checks the default, as the tutorial check below does.
    EXPECT_EQ(options.ads, engine::VideoEnding::Rewarded);
    EXPECT_EQ(ParseCommandLine({"--ads", "skipped"}).ads, engine::VideoEnding::Skipped);
    EXPECT_THROW(ParseCommandLine({"--ads", "watched"}), CommandLineError);
    EXPECT_TRUE(options.tutorial) << "a new game begins with the tutorial";
    EXPECT_FALSE(ParseCommandLine({"--tutorial", "off"}).tutorial);
    EXPECT_THROW(ParseCommandLine({"--tutorial", "skip"}), CommandLineError);
    // An option that takes a value is refused when it comes last with nothing after it.
    EXPECT_THROW(ParseCommandLine({"--seed"}), CommandLineError);
    EXPECT_THROW(ParseCommandLine({"--seed", "-4"}), CommandLineError);
    EXPECT_THROW(ParseCommandLine({"--fly"}), CommandLineError);
}

} // namespace
} // namespace bridgehold

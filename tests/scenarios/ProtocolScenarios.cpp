/*
 * Sends whole scripts through RunBridgehold and checks the exit code and the JSON replies. Replies
 * are picked by position, so each test asserts their count before indexing them.
 */
#include "Bridgehold.h"

#include <gtest/gtest.h>

namespace bridgehold::scenarios {
namespace {

TEST(ProtocolScenario, FramesThenStateAnswersTwoLines) {
    const RunResult run = RunBridgehold("frames 10\nstate\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), 2u);
    EXPECT_EQ(run.replies[0]["ok"], true);
    EXPECT_EQ(run.replies[1]["state"]["frame"], 10);
}

TEST(ProtocolScenario, StrictModeEndsWithStatusOneOnTheFirstError) {
    const RunResult run = RunBridgehold("frames 1\nfly away\nframes 1\n", {"--strict"});
    EXPECT_EQ(run.exitCode, 1);
    // The third line gets no answer: strict mode stops after the error reply, which is itself
    // still delivered.
    ASSERT_EQ(run.replies.size(), 2u);
    EXPECT_EQ(run.replies[1]["ok"], false);
    EXPECT_EQ(run.replies[1]["error"], "unknown command 'fly'");
}

TEST(ProtocolScenario, GarbageInputNeverCrashesIt) {
    std::string garbage = "frames 1\n";
    for (int i = 0; i < 256; ++i) {
        // Newline is swapped for a space so that the other 255 byte values, NUL included, stay on
        // one line and earn one reply.
        garbage += static_cast<char>(i == '\n' ? ' ' : i);
    }
    garbage += "\nframes \xff\xfe\n\t\t  \nstate\n";
    const RunResult run = RunBridgehold(garbage);
    EXPECT_EQ(run.exitCode, 0);
    // Five lines go in and four replies come out: the line of tabs and spaces gets none, which
    // puts the state at index 3.
    ASSERT_EQ(run.replies.size(), 4u);
    EXPECT_EQ(run.replies[1]["ok"], false);
    EXPECT_EQ(run.replies[2]["ok"], false);
    EXPECT_EQ(run.replies[3]["state"]["frame"], 1);
}

TEST(ProtocolScenario, PressingAButtonThatDoesNotExistAnswersAnError) {
    const RunResult run = RunBridgehold("press NoSuchButton\nstate\n");
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.replies.size(), 2u);
    EXPECT_EQ(run.replies[0]["ok"], false);
    EXPECT_EQ(run.replies[0]["error"], "press: there is no button named 'NoSuchButton'");
    EXPECT_EQ(run.replies[1]["ok"], true) << "the run goes on";
}

} // namespace
} // namespace bridgehold::scenarios

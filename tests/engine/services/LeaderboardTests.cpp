/*
 * Checks that the local leaderboard keeps the best score for each board in a JSON file, takes
 * scores only after sign-in, and salvages what it can from a damaged file.
 */
#include "engine/core/Files.h"
#include "engine/services/LocalLeaderboard.h"
#include "tests/engine/services/ServiceTest.h"

namespace engine {
namespace {

class LeaderboardTest : public testing::ServiceTest {
protected:
    std::filesystem::path m_file = m_folder / "leaderboard.json";
};

TEST_F(LeaderboardTest, BestScoreIsKeptAcrossRestartsOnceSignedIn) {
    {
        LocalLeaderboard board(m_file);
        board.ReportScore("leaderboard_zone_1", 7);
        // A score reported while signed out is dropped, not saved up until sign-in.
        EXPECT_FALSE(board.BestScore("leaderboard_zone_1").has_value());
        EXPECT_TRUE(Log::Contains(LogLevel::Warning, "not signed in"));

        SignInResult result;
        board.SignIn([&](const SignInResult& answer) { result = answer; });
        // The local service answers before SignIn returns, so the result can be read at once.
        EXPECT_TRUE(result.success);
        EXPECT_TRUE(board.IsSignedIn());
        // The highest score comes in the middle, so keeping the first or the last one would fail.
        for (const std::int64_t score : {5, 12, 3}) {
            board.ReportScore("leaderboard_zone_1", score);
        }
        EXPECT_EQ(board.BestScore("leaderboard_zone_1"), 12);
    }
    LocalLeaderboard restarted(m_file);
    EXPECT_TRUE(restarted.IsSignedIn());
    EXPECT_EQ(restarted.BestScore("leaderboard_zone_1"), 12);
    EXPECT_FALSE(restarted.BestScore("another").has_value());
}

TEST_F(LeaderboardTest, BrokenFileStartsSignedOutWithTheGoodScores) {
    // The text is valid JSON with values of the wrong kind, so each is judged by itself. The score
    // of d is 2^64 - 1, beyond the largest signed 64-bit number.
    WriteFileAtomically(m_file, R"({"signedIn": "yes", "scores": {"a": 4, "b": "x", "c": 1.5, "d": 18446744073709551615}})");
    LocalLeaderboard board(m_file);
    EXPECT_FALSE(board.IsSignedIn());
    EXPECT_EQ(board.BestScore("a"), 4);
    for (const char* broken : {"b", "c", "d"}) {
        EXPECT_FALSE(board.BestScore(broken).has_value()) << broken;
    }
}

} // namespace
} // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SignInResult {
    bool success = false;
    // The service's name for the outcome, for the log.
    std::string status;
};

// The games-services leaderboard.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    virtual void SignIn(std::function<void(const SignInResult&)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    // Only while signed in; a board keeps the best score reported to it.
    virtual void ReportScore(std::string_view board, std::int64_t score) = 0;
    virtual std::optional<std::int64_t> BestScore(std::string_view board) const = 0;
};

} // namespace engine

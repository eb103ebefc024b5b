#pragma once
#include "engine/services/ILeaderboardService.h"

#include <filesystem>
#include <map>

namespace engine {

// A leaderboard of one player, kept in a JSON file. Signing in always succeeds, at once, and is
// remembered across restarts as a real service remembers the account.
class LocalLeaderboard final : public ILeaderboardService {
public:
    explicit LocalLeaderboard(std::filesystem::path file);

    void SignIn(std::function<void(const SignInResult&)> done) override;
    bool IsSignedIn() const override { return m_signedIn; }
    void ReportScore(std::string_view board, std::int64_t score) override;
    std::optional<std::int64_t> BestScore(std::string_view board) const override;

private:
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    bool m_signedIn = false;
    std::map<std::string, std::int64_t, std::less<>> m_bestScores;
};

} // namespace engine

/*
 * Keeps the best score per board and the signed-in flag in memory, with a JSON file as their copy.
 * The constructor loads the file, and SignIn and ReportScore rewrite it whole when something
 * changed. Scores are accepted only after SignIn, though BestScore answers without it. A failed
 * write is logged and the state in memory stands, so the next change writes it again.
 */
#include "engine/services/LocalLeaderboard.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

constexpr auto kLargestScore = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

} // namespace

LocalLeaderboard::LocalLeaderboard(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void LocalLeaderboard::SignIn(std::function<void(const SignInResult&)> done) {
    if (!m_signedIn) {
        m_signedIn = true;
        Save();
    }
    // Runs before SignIn returns, and also when the player was already signed in.
    if (done) {
        done(SignInResult{true, "Success"});
    }
}

void LocalLeaderboard::ReportScore(std::string_view board, std::int64_t score) {
    if (!m_signedIn) {
        Log::Warning("Score for " + std::string(board) + " not reported: not signed in");
        return;
    }
    if (board.empty()) {
        Log::Warning("Score not reported: the leaderboard has no name");
        return;
    }
    // A board's first score is stored whatever its value, even a negative one. After that only a
    // higher score counts: with 500 stored, 400 or 500 returns without touching the file, and 600
    // replaces it.
    const auto [entry, added] = m_bestScores.try_emplace(std::string(board), score);
    if (!added && entry->second >= score) {
        return;
    }
    entry->second = score;
    Save();
}

std::optional<std::int64_t> LocalLeaderboard::BestScore(std::string_view board) const {
    const auto found = m_bestScores.find(board);
    if (found == m_bestScores.end()) {
        return std::nullopt;
    }
    return found->second;
}

void LocalLeaderboard::Load() {
    const auto text = ReadWholeFile(m_file);
    if (!text) {
        return;
    }
    // With exceptions switched off, broken text parses to a discarded value, which is not an
    // object and so is caught by the next test.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Leaderboard file " + m_file.string() + " is broken; starting signed out with no scores");
        return;
    }
    const auto signedIn = json.find("signedIn");
    m_signedIn = signedIn != json.end() && signedIn->is_boolean() && signedIn->get<bool>();
    if (!json.contains("scores") || !json["scores"].is_object()) {
        return;
    }
    // A score of 9223372036854775808, one above the signed maximum, parses as unsigned and is
    // skipped; so is 12.0, which is not an integer. Skipped scores are gone from the file after
    // the next Save.
    for (const auto& [board, score] : json["scores"].items()) {
        // Checked first: a score beyond the 64-bit range would otherwise be wrapped silently.
        if (score.is_number_integer() && !(score.is_number_unsigned() && score.get<std::uint64_t>() > kLargestScore)) {
            m_bestScores[board] = score.get<std::int64_t>();
        } else {
            Log::Warning("Leaderboard file " + m_file.string() + " has a broken score for " + board + "; skipped");
        }
    }
}

void LocalLeaderboard::Save() const {
    const nlohmann::json json = {{"signedIn", m_signedIn}, {"scores", m_bestScores}};
    try {
        // Without the replace handler, a board name that is not UTF-8 would make dump throw a JSON
        // error, which the catch for FileError would not stop.
        WriteFileAtomically(m_file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error(std::string("Leaderboard not saved: ") + error.what());
    }
}

} // namespace engine

#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Runtime.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using Json = nlohmann::json;

// A saved defence of one tower kind on the front cells.
struct Defence {
    std::string name;
    std::uint64_t seed;
    int towerId;
    int towers;
    int wave;
};

// Loads the game, starts a wave and fights it; the states on the way are what the test compares.
// "frames" lines are played frame by frame, so two games can take turns.
const std::vector<std::string> kScript = {
    "frames 300", "state", "press NextWaveButton", "frames 600", "state", "frames 1200", "state",
};

// One game: its own data folder with the save, its own engine and its own protocol session.
class Game {
public:
    explicit Game(const Defence& setup) : m_folder(FreshFolder(setup)) {
        m_runtime = std::make_unique<Runtime>(engine::EngineConfig{m_folder, setup.seed},
                                              [] { return std::make_unique<engine::NullRenderBackend>(); });
        m_runtime->GetRenderer().SetDrawing(false);
        m_runtime->StartGame();
        m_session = std::make_unique<HeadlessSession>([this](float seconds) { m_runtime->Frame(seconds); });
    }
    ~Game() {
        m_session.reset();
        m_runtime.reset();
        std::filesystem::remove_all(m_folder);
    }

    // The number of frames a "frames" line asks for, or 0 for any other line.
    static long long FramesOf(const std::string& line) {
        return line.rfind("frames ", 0) == 0 ? std::stoll(line.substr(7)) : 0;
    }

    void Frame() {
        m_runtime->Engine().MakeCurrent();
        m_session->RunFrames(1);
    }
    // Runs a line that is not "frames" and keeps its reply.
    void Execute(const std::string& line) {
        m_runtime->Engine().MakeCurrent();
        m_replies.push_back(m_session->Execute(line).reply);
    }
    const std::vector<std::string>& Replies() const { return m_replies; }

private:
    static std::filesystem::path FreshFolder(const Defence& setup) {
        const auto folder = testing::TestFolder() / setup.name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::vector<int> levels(20, 0);
        std::vector<int> towers(20, -1);
        std::vector<float> healths(20, 0);
        for (int cell = 0; cell < setup.towers; ++cell) {
            levels[cell] = 1;
            towers[cell] = setup.towerId;
            healths[cell] = 1;
        }
        const Json save = {{"Version", "1.0.0"},      {"Gold", 500},          {"Premium", 10},
                           {"WaveNumber", setup.wave}, {"GridLevels", levels}, {"TowersOnGrid", towers},
                           {"TowersHealth", healths},  {"TutorialStep", 3},    {"isTutorialCompleted", true}};
        std::ofstream(folder / "data.json") << save.dump();
        return folder;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Runtime> m_runtime;
    std::unique_ptr<HeadlessSession> m_session;
    std::vector<std::string> m_replies;
};

std::vector<std::string> PlayAlone(const Defence& setup) {
    Game game(setup);
    for (const std::string& line : kScript) {
        if (const long long frames = Game::FramesOf(line)) {
            for (long long i = 0; i < frames; ++i) {
                game.Frame();
            }
        } else {
            game.Execute(line);
        }
    }
    return game.Replies();
}

// Both games alive at once, taking turns frame by frame and command by command.
std::pair<std::vector<std::string>, std::vector<std::string>> PlayInterleaved(const Defence& first, const Defence& second) {
    Game a(first);
    Game b(second);
    for (const std::string& line : kScript) {
        if (const long long frames = Game::FramesOf(line)) {
            for (long long i = 0; i < frames; ++i) {
                a.Frame();
                b.Frame();
            }
        } else {
            a.Execute(line);
            b.Execute(line);
        }
    }
    return {a.Replies(), b.Replies()};
}

TEST(TwoGamesTest, TwoEnginesInOneProcessAreTwoIndependentGames) {
    engine::Log::SetEcho(false);
    // Different defences, waves and seeds, so that anything one game left in the other shows.
    const Defence turrets{"turrets", 3, 15, 3, 0};
    const Defence mortars{"mortars", 8, 24, 4, 4};

    const std::vector<std::string> turretsAlone = PlayAlone(turrets);
    const std::vector<std::string> mortarsAlone = PlayAlone(mortars);
    const std::vector<std::string> turretsAfter = PlayAlone(turrets);
    const auto [turretsTogether, mortarsTogether] = PlayInterleaved(turrets, mortars);

    // The script plays the game it claims to: loaded, a wave fought with enemies killed.
    ASSERT_EQ(turretsAlone.size(), 4u);
    const Json loaded = Json::parse(turretsAlone[0])["state"];
    ASSERT_EQ(loaded["gameLoaded"], true);
    EXPECT_EQ(Json::parse(turretsAlone[2])["state"]["wave"]["running"], true);
    const Json fought = Json::parse(turretsAlone[3])["state"];
    EXPECT_GT(fought["gold"].get<double>(), loaded["gold"].get<double>()) << "enemies were killed";
    EXPECT_NE(Json::parse(mortarsAlone[3])["state"], Json::parse(turretsAlone[3])["state"]);

    EXPECT_EQ(turretsAfter, turretsAlone) << "a game after another starts from nothing";
    EXPECT_EQ(turretsTogether, turretsAlone) << "a game beside another plays as it does alone";
    EXPECT_EQ(mortarsTogether, mortarsAlone);
}

} // namespace
} // namespace bridgehold

#include "apps/bridgehold/WindowFrontEnd.h"
#include "engine/core/Application.h"
#include "src/foundation/currency/ResourceManager.h"
#include "tests/apps/window/DesktopStandIn.h"
#include "tests/apps/window/WindowFixture.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using testing::DesktopStandIn;
using testing::WindowTest;

// A game loaded between waves from a save of 500 gold, with two turrets and no enemy kind
// unlocked, so nothing but the test changes the gold.
class LeavingWindowTest : public WindowTest {
protected:
    // A skip in the base set-up only returns from the base, so it has to be asked about here
    // before a window is built without a display.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        m_folder = testing::TestFolder();
        std::vector<int> levels(20, 0);
        std::vector<int> towers(20, -1);
        std::vector<float> health(20, 0);
        for (int cell = 0; cell < 2; ++cell) {
            levels[cell] = 1;
            towers[cell] = 15;
            health[cell] = 1;
        }
        // The temporary stream closes at the end of this statement, so the save is complete on
        // disk before the front end starts on that folder.
        std::ofstream(m_folder / "data.json")
            << nlohmann::json{{"Version", "1.0.0"},    {"Gold", 500},          {"WaveNumber", 0},
                              {"GridLevels", levels}, {"TowersOnGrid", towers}, {"TowersHealth", health},
                              {"TutorialStep", 3},    {"isTutorialCompleted", true}}
                   .dump();
        engine::EngineConfig config;
        config.dataFolder = m_folder;
        // A small window draws fast; the game does not care about its size.
        m_frontEnd.emplace(config, WindowFrontEnd::Settings{{90, 160}, true});
        m_frontEnd->GetRuntime().StartGame();
        ASSERT_EQ(Command("until-loaded")["ok"], true);
        // Subscribed after loading, so that whatever focus or pause events come with the start are
        // not in the first comparison.
        m_listening.push_back(engine::Application::OnFocusChanged().Subscribe(
            [this](bool focused) { m_told.push_back(focused ? "focus gained" : "focus lost"); }));
        m_listening.push_back(engine::Application::OnPauseChanged().Subscribe(
            [this](bool paused) { m_told.push_back(paused ? "paused" : "resumed"); }));
    }

    nlohmann::json Command(const std::string& line) {
        return nlohmann::json::parse(m_frontEnd->Session().Execute(line).reply);
    }
    void SetGold(double gold) { ResourceManager::Instance()->SetGold(Gold(gold)); }
    // Reads the file anew at each call, so it shows what has reached the disk and not the gold in
    // memory.
    double SavedGold() const {
        return nlohmann::json::parse(std::ifstream(m_folder / "data.json"), nullptr, false)["Gold"].get<double>();
    }
    // What the game was told since the last look.
    std::vector<std::string> TakeTold() { return std::exchange(m_told, {}); }

    std::filesystem::path m_folder;
    // Empty until the set-up has written the save, and still empty when the test is skipped.
    std::optional<WindowFrontEnd> m_frontEnd;
    std::vector<std::string> m_told;
    // Declared after the list its callbacks write to, and therefore destroyed before it.
    std::vector<engine::Subscription> m_listening;
};

TEST_F(LeavingWindowTest, FocusMinimiseAndCloseReachTheGameAsAPhonesPauseDoes) {
    DesktopStandIn desktop("Bridgehold");
    ASSERT_TRUE(desktop.FoundWindow());
    using Told = std::vector<std::string>;

    // Every step sets a different amount, so a save left by an earlier step cannot satisfy a later
    // check.
    SetGold(777);
    desktop.FocusAnotherWindow();
    Command("frames 2");
    EXPECT_EQ(TakeTold(), Told{"focus lost"});
    EXPECT_EQ(SavedGold(), 777) << "losing the focus between waves saves";

    SetGold(888);
    desktop.Minimise();
    Command("frames 2");
    // The focus went in the step before, so minimising adds the pause alone.
    EXPECT_EQ(TakeTold(), Told{"paused"});
    EXPECT_EQ(SavedGold(), 888) << "so does going to the background";

    // The desktop gives the focus back before the window is restored; a phone resumes first.
    desktop.FocusTheWindow();
    desktop.Restore();
    Command("frames 2");
    EXPECT_EQ(TakeTold(), (Told{"resumed", "focus gained"}));

    SetGold(999);
    desktop.Close();
    m_frontEnd->RunUntilClosed();
    // The restored window had its focus back, so closing it tells of both losses, in this order.
    EXPECT_EQ(TakeTold(), (Told{"focus lost", "paused"}));
    EXPECT_EQ(SavedGold(), 999) << "closing the window between waves keeps the latest gold";
}

} // namespace
} // namespace bridgehold

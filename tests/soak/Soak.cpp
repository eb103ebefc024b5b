// The soak: the headless game plays a number of waves with random but legal player actions, the
// protocol's own commands, and after every wave ends (won or lost) checks what must always hold.
// Any failed check, and any reply that is not one JSON object, ends the run with status 1; the
// sanitizer build ends it at the first fault of memory or undefined behaviour.
//
// Usage: bridgehold_soak WAVES [SEED] [DATA_DIR]
#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Runtime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/NullRenderBackend.h"
#include "src/game/save/SaveBounds.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveFile.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace bridgehold {
namespace {

using Json = nlohmann::json;

// A defence that can hold the first waves, on the front cells of an otherwise locked grid, and
// money to spend: the soak is about what the game does over many waves, not about the opening.
void WriteStartingSave(const std::filesystem::path& folder) {
    // The three lists share the cell's index. Level 0 is a locked cell and tower -1 an empty one,
    // so cells 0 to 5 are open with a tower at full health and 6 to 19 stay locked and empty.
    constexpr int kCells = 20;
    std::vector<int> levels(kCells, 0), towers(kCells, -1);
    std::vector<float> health(kCells, 0.0f);
    const std::vector<int> defence{15, 15, 25, 15, 35, 5};
    for (std::size_t cell = 0; cell < defence.size(); ++cell) {
        levels[cell] = 1;
        towers[cell] = defence[cell];
        health[cell] = 1.0f;
    }
    const Json save = {{"Version", "1.0.0"},        {"Gold", 5000},          {"Premium", 50},
                       {"WaveNumber", 1},           {"GridLevels", levels},  {"TowersOnGrid", towers},
                       {"TowersHealth", health},    {"TutorialStep", 3},     {"isTutorialCompleted", true}};
    engine::WriteFileAtomically(folder / "data.json", save.dump());
}

// Totals for the report. Actions count each command sent, the queries for state and buttons
// included, and `frames` is not summed up but copied from the game's own frame number.
struct Figures {
    long long actions = 0;
    long long refused = 0;
    long long checks = 0;
    long long frames = 0;
    int wavesWon = 0;
    int wavesLost = 0;
};

// Plays the game through its command session. Run lets Act pick a random action from the latest
// state, Send passes each command on and checks the form of its reply, and State fetches what came
// of it. When a wave has ended, Check compares that state with the live scene and the save on
// disk. A failure leaves the process from within Fail, so no caller has to pass an error on.
class Soak {
public:
    // One seed feeds both the choice of actions and the engine, so a failing run can be started
    // again with the same number.
    Soak(std::uint64_t seed, const std::filesystem::path& folder)
        : m_random(seed), m_folder(folder),
          m_runtime(engine::EngineConfig{folder, seed}, [] { return std::make_unique<engine::NullRenderBackend>(); }),
          m_session([this](float deltaSeconds) { m_runtime.Frame(deltaSeconds); }) {
        m_runtime.GetRenderer().SetDrawing(false);
        m_runtime.StartGame();
    }

    int Run(int waves) {
        Send("until-loaded 60");
        Json state = State();
        int lastWave = state["wave"]["number"].get<int>();
        bool wasRunning = false;
        while (m_figures.wavesWon + m_figures.wavesLost < waves) {
            Act(state);
            state = State();
            const bool running = state["wave"]["running"].get<bool>();
            const int wave = state["wave"]["number"].get<int>();
            // A wave has ended when the last state was running and this one is not. Its number
            // tells the outcome: from 3 to 4 it was won, still at 3 it was lost.
            if (wasRunning && !running) {
                (wave > lastWave ? m_figures.wavesWon : m_figures.wavesLost) += 1;
                Check(state);
                if ((m_figures.wavesWon + m_figures.wavesLost) % 10 == 0) {
                    Report(wave);
                }
            }
            wasRunning = running;
            lastWave = wave;
        }
        Report(lastWave);
        // Reached only when no check failed, since Fail exits with 1.
        return 0;
    }

private:
    Json Send(const std::string& line) {
        const auto outcome = m_session.Execute(line);
        ++m_figures.actions;
        // With exceptions turned off, text that is not JSON gives a discarded value, which is no
        // object. The test below stops there and does not look for `ok` in it.
        const Json reply = Json::parse(outcome.reply, nullptr, false);
        if (!reply.is_object() || !reply.contains("ok") || !reply["ok"].is_boolean()) {
            Fail("the reply to '" + line + "' is not one JSON object with ok: " + outcome.reply);
        }
        // A refusal is counted and is no failure: a random action often does not fit the moment,
        // and the game may say no as long as it answers properly.
        if (!outcome.ok) {
            ++m_figures.refused;
        }
        return reply;
    }
    Json State() {
        const Json reply = Send("state");
        m_figures.frames = reply["state"]["frame"].get<long long>();
        return reply["state"];
    }

    // Both ends of the distribution are included, hence the -1: Below(12) gives 0 to 11. The count
    // must be at least 1.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    std::string Number(double low, double high) {
        return std::to_string(std::uniform_real_distribution<double>(low, high)(m_random));
    }
    std::string Point(const Json& screen) {
        return std::to_string(screen[0].get<double>()) + " " + std::to_string(screen[1].get<double>());
    }
    std::string RandomPoint() { return Number(0, 1080) + " " + Number(0, 1920); }

    // A cell's or tower's screen point, or a random one when none is in view.
    std::string SomePoint(const Json& state, bool withTower) {
        std::vector<Json> points;
        for (const Json& cell : state["cells"]) {
            if (!cell["screen"].is_null() && (!withTower || !cell["tower"].is_null())) {
                points.push_back(cell["screen"]);
            }
        }
        return points.empty() ? RandomPoint() : Point(points[static_cast<std::size_t>(Below(static_cast<int>(points.size())))]);
    }

    void Act(const Json& state) {
        // Twelve equal chances. 0 and 1 both press for the next wave, which makes that twice as
        // likely as any other action, and 11 falls to the default and lets a second pass.
        switch (Below(12)) {
        case 0:
        case 1: Send("press NextWaveButton"); Send("frames " + std::to_string(1 + Below(30))); break;
        case 2: Send("seconds " + Number(0.1, 3)); break;
        case 3: Send("frames " + std::to_string(1 + Below(120))); break;
        case 4: // Carry a tower to another cell: a move, a merge, a swap or back where it was.
            // All three points come from the state taken before the drag. The move and the release
            // draw theirs separately, so the tower may be let go over another cell than the one it
            // was carried to.
            Send("down " + SomePoint(state, true));
            Send("frames 2");
            Send("move " + SomePoint(state, false));
            Send("frames 2");
            Send("up " + SomePoint(state, false));
            break;
        case 5: Send("tap " + RandomPoint()); break;
        case 6: { // A button on screen, as a player would press it.
            const Json buttons = Send("buttons");
            // The list may be empty, and Below cannot draw from 0 choices.
            if (buttons.contains("buttons") && !buttons["buttons"].empty()) {
                const Json& button = buttons["buttons"][static_cast<std::size_t>(Below(static_cast<int>(buttons["buttons"].size())))];
                Send("press " + button["name"].get<std::string>());
            }
            break;
        }
        // The way back to the foreground is part of the same action, so the next one does not find
        // the game in the background.
        case 7: Send("background"); Send("frames " + std::to_string(1 + Below(5))); Send("foreground"); break;
        case 8: Send("clock " + Number(0, 7200)); break;
        case 9: {
            static const char* const kModes[] = {"normal", "repair", "grid"};
            Send(std::string("mode ") + kModes[Below(3)]);
            Send("frames 15");
            // Back to normal whichever mode was drawn, so the next action starts from the same
            // mode.
            Send("mode normal");
            break;
        }
        case 10: // Aim by hand on the bridge for a moment.
            Send("down " + Number(200, 880) + " " + Number(1000, 1700));
            Send("frames " + std::to_string(1 + Below(30)));
            Send("up " + Number(200, 880) + " " + Number(1000, 1700));
            break;
        default: Send("seconds 1"); break;
        }
    }

    void Expect(bool holds, const std::string& what) {
        ++m_figures.checks;
        if (!holds) {
            Fail(what);
        }
    }

    void Check(const Json& state) {
        Expect(state["gold"].get<double>() >= 0, "gold is negative: " + state["gold"].dump());
        Expect(state["wave"]["enemiesAlive"] == state["enemies"],
               "enemiesAlive " + state["wave"]["enemiesAlive"].dump() + " but " + state["enemies"].dump() + " living");

        std::set<int> keysOnCells;
        for (const Json& cell : state["cells"]) {
            if (!cell["tower"].is_null()) {
                // Inserting a key already in the set reports false. With key 7 on two cells, the
                // second insertion fails the check.
                Expect(keysOnCells.insert(cell["tower"]["key"].get<int>()).second,
                       "tower key " + cell["tower"]["key"].dump() + " stands on two cells");
            }
        }
        // The registry holds exactly the towers that live in the scene.
        std::set<const Tower*> registered;
        for (const Tower* tower : TowerManager::Instance()->GetActiveTowers()) {
            registered.insert(tower);
        }
        std::set<const Tower*> living;
        for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
            const Tower* tower = object->GetComponent<Tower>();
            // Towers that are destroyed, inactive or have a key below 0 do not count as living, so
            // the registry must not hold them either.
            if (tower != nullptr && !object->IsDestroyed() && object->ActiveInHierarchy() && tower->GetKey() >= 0) {
                living.insert(tower);
            }
        }
        // The sets are compared tower by tower, not by size: the message can show equal numbers
        // when the registry holds one tower and the scene another.
        Expect(registered == living, "the tower registry holds " + std::to_string(registered.size()) +
                                         " towers, the scene " + std::to_string(living.size()));

        // The save on disk reads back whole and writes back as it was.
        if (const auto text = engine::ReadWholeFile(m_folder / "data.json")) {
            SaveData read;
            const SaveBounds bounds = SaveBounds::FromContent();
            const auto changes = SaveFile::Read(*text, read, bounds);
            // The message is put together even when the check holds, so the first change is taken
            // only from a list that has one.
            Expect(changes.empty(), "the game's own save needs repair: " + (changes.empty() ? "" : changes.front()));
            Expect(SaveFile::ToText(read, bounds) == *text, "the game's own save does not write back as it was");
        }
    }

    void Report(int wave) const {
        std::cerr << "soak: " << m_figures.wavesWon + m_figures.wavesLost << " waves (" << m_figures.wavesWon
                  << " won, " << m_figures.wavesLost << " lost, now wave " << wave << "), " << m_figures.actions
                  << " actions (" << m_figures.refused << " refused), " << m_figures.checks << " checks, "
                  << m_figures.frames << " frames" << std::endl;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        std::cerr << "soak: FAILED after " << m_figures.actions << " actions: " << what << std::endl;
        // Exiting here does not unwind the stack, so the runtime is not shut down and the data
        // folder stays as it was at the failure.
        std::exit(1);
    }

    std::mt19937_64 m_random;
    std::filesystem::path m_folder;
    // The runtime stands before the session, whose callback steps it: members are built in this
    // order and destroyed in reverse, so the session never outlives it.
    Runtime m_runtime;
    HeadlessSession m_session;
    Figures m_figures;
};

} // namespace
} // namespace bridgehold

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and gets the usage line too. Status 2 keeps a wrong call
    // apart from a failed check, which ends with 1.
    if (argc < 2 || std::atoi(argv[1]) <= 0) {
        std::cerr << "usage: bridgehold_soak WAVES [SEED] [DATA_DIR]\n";
        return 2;
    }
    const int waves = std::atoi(argv[1]);
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::filesystem::path folder =
        argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::temp_directory_path() / "bridgehold-soak";
    // Deletes the whole folder, one named on the command line included, so DATA_DIR must hold
    // nothing worth keeping. The starting save is written next and before the Soak is built,
    // because its constructor already starts the game.
    std::filesystem::remove_all(folder);
    bridgehold::WriteStartingSave(folder);
    engine::Log::SetEcho(false);
    return bridgehold::Soak(seed, folder).Run(waves);
}

#pragma once
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace bridgehold::scenarios {

struct RunResult {
    int exitCode = -1;
    std::vector<nlohmann::json> replies;
    // The script's command lines, in order; reply i answers line i, and a run that answered
    // every line has as many replies as lines.
    std::vector<std::string> commands;

    // The reply to the nth (from 0) line of the script that is this command or begins with it
    // ("state", "press NextWaveButton"), so that a line added to a script shifts nothing a test
    // checks; null, and a test failure, when the run ended before that line.
    nlohmann::json Reply(const std::string& command, std::size_t nth = 0) const;
};

// The options of a run: a new game starts past the tutorial (`--tutorial off`), as the scenarios
// of everything after it expect, unless the options say `--tutorial` themselves.
std::vector<std::string> WithTutorialChoice(std::vector<std::string> options);

// Runs the real `bridgehold --headless` with the given script on standard input and a fresh data
// folder (or the one given), and parses every line it prints. The script file and the fresh
// folder lie in the test's own folder.
RunResult RunBridgehold(const std::string& script, const std::vector<std::string>& options = {},
                  const std::filesystem::path& dataDir = {});

// The real `bridgehold --headless` running beside the test and fed one command at a time, so that
// the test can act on the process between commands. A run still going at the end is killed.
class RunningBridgehold {
public:
    RunningBridgehold(const std::vector<std::string>& options, const std::filesystem::path& dataDir);
    ~RunningBridgehold();
    RunningBridgehold(const RunningBridgehold&) = delete;
    RunningBridgehold& operator=(const RunningBridgehold&) = delete;

    // Sends one command and waits for its reply; null once the run has ended.
    nlohmann::json Command(const std::string& line);
    void Signal(int signal) const;
    // Waits for the run to end; its exit status, or -1 when it did not exit by itself.
    int Wait();

private:
    pid_t m_pid = -1;
    std::FILE* m_commands = nullptr;
    std::FILE* m_replies = nullptr;
};

// A player at the controls of a running game (`--strict`): a command that fails fails the test.
class Player {
public:
    explicit Player(const std::filesystem::path& dataDir, std::vector<std::string> options = {})
        : m_run(WithStrict(std::move(options)), dataDir) {}

    nlohmann::json Do(const std::string& line);
    nlohmann::json State() { return Do("state")["state"]; }
    // The button of that name on screen now, as `buttons` lists it.
    std::optional<nlohmann::json> Button(const std::string& name);
    // A tap at a screen point [X, Y], and the two frames in which the game answers it.
    void Tap(const nlohmann::json& point);
    // A finger put down on one screen point, carried to another and lifted there, and the second
    // in which the game lets go of what it carried.
    void Drag(const nlohmann::json& from, const nlohmann::json& to);

private:
    static std::vector<std::string> WithStrict(std::vector<std::string> options) {
        options.push_back("--strict");
        return options;
    }

    RunningBridgehold m_run;
};

// A screen point [X, Y] as the finger commands take it.
std::string ScreenPoint(const nlohmann::json& point);

// The ids of the towers on the cells of a `state`, in cell order.
std::vector<int> TowerIdsOnCells(const nlohmann::json& state);

// An empty folder of that name inside the test's own folder.
std::filesystem::path FreshDataDir(const std::string& name);

// A fresh data folder holding a save of wave 0 with 500 gold, every cell unlocked and, on cell i,
// the tower of id towersOnGrid[i] at full health (-1: an empty cell; missing entries are empty).
std::filesystem::path SavedGrid(const std::string& name, const std::vector<int>& towersOnGrid);

// The seeds a test that plays one game on several seeds plays: all of them, or only the first
// where BRIDGEHOLD_ONE_SEED is set (the sanitizer build's tests set it: one game finds a fault of
// memory as well as four, and the plain build plays them all).
std::vector<int> SeedsToPlay(std::vector<int> seeds);

// Tower ids of the shipped catalogue.
constexpr int kWallLevel0 = 0;
constexpr int kTurretLevel0 = 10;
constexpr int kTurretLevel5 = 15;
constexpr int kMortarLevel0 = 20;

// Cells of the grid.
constexpr int kCells = 20;

// A data folder holding a save with `count` towers of one id on the front cells, the rest of the
// grid locked, at the given wave, with 500 gold.
std::filesystem::path SavedGame(const std::string& name, int towerId, int count, float health, int wave);

// A number of the shipped content tables, as the game reads it, for tests that follow the content.
double ShippedNumber(std::string_view table, std::string_view row, std::string_view column);

// Whether the run in the data folder sent the analytics event.
bool SentEvent(const std::filesystem::path& dataDir, const std::string& event);

} // namespace bridgehold::scenarios

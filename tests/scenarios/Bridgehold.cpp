/*
 * Runs the headless game as a child process and turns each line it prints into JSON. RunBridgehold
 * feeds it a whole script and collects the replies until it ends; RunningBridgehold keeps two
 * pipes open and trades one command for one reply, and Player builds checked taps and drags on
 * that. Saves are written into a data folder before a run, and SentEvent reads the event log there
 * afterwards.
 */
#include "Bridgehold.h"

#include "engine/core/Engine.h"
#include "src/foundation/content/ContentImportManager.h"
#include "tests/support/TestFolder.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bridgehold::scenarios {
namespace {

// One line of a run's output, parsed; null at its end.
nlohmann::json ParsedLine(std::FILE* in) {
    // An empty line reads as null just like the end of the output, so replies must follow each
    // other without blank lines.
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF && c != '\n';) {
        line.push_back(static_cast<char>(c));
    }
    // Passing false turns parse exceptions off: a malformed line becomes a discarded value, which
    // is not null, so the reading loop goes on past it.
    return line.empty() ? nlohmann::json() : nlohmann::json::parse(line, nullptr, false);
}

// A fresh data folder with a save of 500 gold: the cells' levels + 1 (0 = locked) and tower ids
// (-1 = empty), every tower at the given health.
std::filesystem::path WrittenSave(const std::string& name, const std::vector<int>& levels,
                                  const std::vector<int>& towers, int wave, float health = 1.0f) {
    std::vector<float> healths;
    for (const int tower : towers) {
        // Healths run parallel to towers, cell by cell; an empty cell (-1) gets 0.
        healths.push_back(tower >= 0 ? health : 0.0f);
    }
    const nlohmann::json save = {{"Version", "1.0.0"},      {"Gold", 500},          {"Premium", 10},
                                 {"WaveNumber", wave},      {"GridLevels", levels}, {"TowersOnGrid", towers},
                                 {"TowersHealth", healths}, {"TutorialStep", 3},    {"isTutorialCompleted", true}};
    const auto folder = FreshDataDir(name);
    // The temporary stream closes at the end of the statement, so the save is complete before a
    // run can open it.
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

} // namespace

std::vector<std::string> WithTutorialChoice(std::vector<std::string> options) {
    // Looks for "--tutorial" as a word of its own, so callers pass the option and its value as two
    // entries.
    if (std::find(options.begin(), options.end(), "--tutorial") == options.end()) {
        options.insert(options.end(), {"--tutorial", "off"});
    }
    return options;
}

std::filesystem::path FreshDataDir(const std::string& name) {
    const auto folder = testing::TestFolder() / name;
    // Deletes what an earlier run left; asking for the same name twice in a test discards the
    // first folder's content.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

nlohmann::json RunResult::Reply(const std::string& command, std::size_t nth) const {
    for (std::size_t i = 0; i < commands.size() && i < replies.size(); ++i) {
        const std::string& line = commands[i];
        // The added space keeps "state" from matching a longer word. nth drops only on a match:
        // with nth = 1 the first match lowers it to 0 and the second returns.
        if ((line == command || line.rfind(command + " ", 0) == 0) && nth-- == 0) {
            return replies[i];
        }
    }
    ADD_FAILURE() << "no reply to '" << command << "' in this run";
    return nullptr;
}

RunResult RunBridgehold(const std::string& script, const std::vector<std::string>& options,
                  const std::filesystem::path& dataDir) {
    // Without a folder each call wipes and reuses "data", so two runs share a save only if the
    // test passes the same dataDir.
    const std::filesystem::path folder = dataDir.empty() ? FreshDataDir("data") : dataDir;
    const auto input = testing::TestFolder() / "input.script";
    std::ofstream(input) << script;

    std::string command = std::string("'") + BRIDGEHOLD_BINARY + "' --headless --data-dir '" + folder.string() + "'";
    for (const auto& option : WithTutorialChoice(options)) {
        // Options reach the shell unquoted, so each must be a plain word; the paths stand in
        // single quotes and must not contain one.
        command += " " + option;
    }
    // The script comes from a file because popen opens a pipe in one direction only. Dropping
    // standard error leaves nothing but replies to parse.
    command += " < '" + input.string() + "' 2>/dev/null";

    RunResult run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    // Reads to the end before pclose, which waits for the child: a child blocked on a full pipe
    // would never finish.
    for (nlohmann::json reply = ParsedLine(pipe); !reply.is_null(); reply = ParsedLine(pipe)) {
        run.replies.push_back(std::move(reply));
    }
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t\r");
        const auto last = line.find_last_not_of(" \t\r");
        // Blank lines and # comments get no reply. Skipping them here keeps commands[i] beside
        // replies[i], which Reply relies on.
        if (first != std::string::npos && line[first] != '#') {
            run.commands.push_back(line.substr(first, last - first + 1));
        }
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

RunningBridgehold::RunningBridgehold(const std::vector<std::string>& options, const std::filesystem::path& dataDir) {
    std::vector<std::string> words = {BRIDGEHOLD_BINARY, "--headless", "--data-dir", dataDir.string()};
    const std::vector<std::string> chosen = WithTutorialChoice(options);
    words.insert(words.end(), chosen.begin(), chosen.end());
    // These pointers lead into the strings of words, which therefore must not change or go away
    // before the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    int commands[2];
    int replies[2];
    // Leaves the members at their defaults, so Command then returns null and Wait -1.
    if (::pipe(commands) != 0 || ::pipe(replies) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, replies[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so the originals close after their copies are
    // in place. A child that kept the write end of its own input would never see that input end.
    for (const int end : {commands[0], commands[1], replies[0], replies[1]}) {
        posix_spawn_file_actions_addclose(&actions, end);
    }
    // posix_spawn returns an error number, and the pid is unspecified after a failure, so it is
    // reset.
    if (::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        m_pid = -1;
    }
    // The parent then closes the two ends the child uses. With replies[1] still open here, reading
    // would not reach the end of the output when the child dies, and Command would hang.
    posix_spawn_file_actions_destroy(&actions);
    ::close(commands[0]);
    ::close(replies[1]);
    m_commands = ::fdopen(commands[1], "w");
    m_replies = ::fdopen(replies[0], "r");
}

RunningBridgehold::~RunningBridgehold() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        // Reaps the killed child so that it does not stay behind as a zombie.
        Wait();
    }
    if (m_commands != nullptr) {
        std::fclose(m_commands);
    }
    if (m_replies != nullptr) {
        std::fclose(m_replies);
    }
}

nlohmann::json RunningBridgehold::Command(const std::string& line) {
    if (m_commands == nullptr || m_replies == nullptr) {
        return {};
    }
    std::fputs((line + "\n").c_str(), m_commands);
    // Without the flush the command could sit in the buffer while the read below waits for its
    // reply forever.
    std::fflush(m_commands);
    return ParsedLine(m_replies);
}

void RunningBridgehold::Signal(int signal) const {
    if (m_pid > 0) {
        ::kill(m_pid, signal);
    }
}

int RunningBridgehold::Wait() {
    int status = 0;
    // The command pipe stays open while waiting, so a run that still expects input must first be
    // told to end or be signalled.
    if (m_pid <= 0 || ::waitpid(m_pid, &status, 0) != m_pid) {
        return -1;
    }
    // Once reaped, the pid may be given to another process; forgetting it keeps Signal and the
    // destructor from hitting that one.
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json Player::Do(const std::string& line) {
    nlohmann::json reply = m_run.Command(line);
    // EXPECT lets the test go on after a refused command; a reply object without "ok" counts as
    // refused.
    EXPECT_EQ(reply.value("ok", false), true) << line << ": " << reply.dump();
    return reply;
}

std::optional<nlohmann::json> Player::Button(const std::string& name) {
    // Asks the game anew on each call, so the result is a snapshot; with equal names the first one
    // listed wins.
    const nlohmann::json reply = Do("buttons");
    for (const nlohmann::json& button : reply["buttons"]) {
        if (button["name"] == name) {
            return button;
        }
    }
    return std::nullopt;
}

void Player::Tap(const nlohmann::json& point) {
    Do("tap " + ScreenPoint(point));
    Do("frames 2");
}

void Player::Drag(const nlohmann::json& from, const nlohmann::json& to) {
    Do("down " + ScreenPoint(from));
    // The frames between the steps let the game see press, move and lift one after another rather
    // than all at once.
    Do("frames 2");
    Do("move " + ScreenPoint(to));
    Do("frames 2");
    Do("up " + ScreenPoint(to));
    Do("seconds 1");
}

std::string ScreenPoint(const nlohmann::json& point) {
    std::ostringstream text;
    // Streams print floats with six significant digits by default: [540.5, 960] becomes "540.5
    // 960".
    text << point[0].get<float>() << ' ' << point[1].get<float>();
    return text.str();
}

std::vector<int> SeedsToPlay(std::vector<int> seeds) {
    // Only whether the variable is set counts, not its value. An empty list stays empty, since
    // resize(1) would add a seed 0.
    if (std::getenv("BRIDGEHOLD_ONE_SEED") != nullptr && !seeds.empty()) {
        seeds.resize(1);
    }
    return seeds;
}

std::vector<int> TowerIdsOnCells(const nlohmann::json& state) {
    std::vector<int> ids;
    for (const nlohmann::json& cell : state["cells"]) {
        // Empty cells are skipped, so an index in the result is not a cell number: towers 10 on
        // cell 0 and 15 on cell 2 give {10, 15}.
        if (!cell["tower"].is_null()) {
            ids.push_back(cell["tower"]["id"]);
        }
    }
    return ids;
}

std::filesystem::path SavedGrid(const std::string& name, const std::vector<int>& towersOnGrid) {
    std::vector<int> towers(kCells, -1);
    // Entries beyond kCells are ignored; three given towers leave the other 17 cells at -1.
    std::copy_n(towersOnGrid.begin(), std::min<std::size_t>(kCells, towersOnGrid.size()), towers.begin());
    return WrittenSave(name, std::vector<int>(kCells, 1), towers, 0);
}

std::filesystem::path SavedGame(const std::string& name, int towerId, int count, float health, int wave) {
    std::vector<int> levels(kCells, 0);
    std::vector<int> towers(kCells, -1);
    // count must lie between 0 and kCells, as fill_n does not check the vectors' end. Level 1
    // means unlocked at level 0.
    std::fill_n(levels.begin(), count, 1);
    std::fill_n(towers.begin(), count, towerId);
    return WrittenSave(name, levels, towers, wave, health);
}

bool SentEvent(const std::filesystem::path& folder, const std::string& event) {
    std::ifstream file(folder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
        // Only the "analytics" sink counts, not the same event sent to another service. Unparsable
        // lines are not objects and are passed over, and a missing log gives false.
        if (json.is_object() && json.value("sink", "") == "analytics" && json.value("event", "") == event) {
            return true;
        }
    }
    return false;
}

double ShippedNumber(std::string_view table, std::string_view row, std::string_view column) {
    // The content is read for the game that is current.
    engine::Engine engine;
    // The local engine has to be alive during this lookup; it ends with the call.
    return ContentImportManager::Instance().GetDataFloat(table, row, column);
}

} // namespace bridgehold::scenarios

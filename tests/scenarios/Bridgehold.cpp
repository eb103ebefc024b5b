#include "Bridgehold.h"

#include "tests/support/TestFolder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace bridgehold::scenarios {

std::filesystem::path FreshDataDir(const std::string& name) {
    const auto folder = testing::TestFolder() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path SavedGrid(const std::string& name, const std::vector<int>& towersOnGrid) {
    constexpr std::size_t kCells = 20;
    std::vector<int> towers(kCells, -1);
    std::vector<float> healths(kCells, 0);
    for (std::size_t cell = 0; cell < std::min(kCells, towersOnGrid.size()); ++cell) {
        towers[cell] = towersOnGrid[cell];
        healths[cell] = towers[cell] >= 0 ? 1.0f : 0.0f;
    }
    const nlohmann::json save = {{"Version", "1.0.0"},
                                 {"Gold", 500},
                                 {"Premium", 10},
                                 {"WaveNumber", 0},
                                 {"GridLevels", std::vector<int>(kCells, 1)},
                                 {"TowersOnGrid", towers},
                                 {"TowersHealth", healths},
                                 {"TutorialStep", 3},
                                 {"isTutorialCompleted", true}};
    const auto folder = FreshDataDir(name);
    std::ofstream(folder / "data.json") << save.dump();
    return folder;
}

RunResult RunBridgehold(const std::string& script, const std::vector<std::string>& options,
                  const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir.empty() ? FreshDataDir("data") : dataDir;
    const auto input = testing::TestFolder() / "input.script";
    std::ofstream(input) << script;

    std::string command = std::string("'") + BRIDGEHOLD_BINARY + "' --headless --data-dir '" + folder.string() + "'";
    for (const auto& option : options) {
        command += " " + option;
    }
    command += " < '" + input.string() + "' 2>/dev/null";

    RunResult run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            run.replies.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace bridgehold::scenarios

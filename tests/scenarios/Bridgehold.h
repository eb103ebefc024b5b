#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bridgehold::scenarios {

struct RunResult {
    int exitCode = -1;
    std::vector<nlohmann::json> replies;
};

// Runs the real `bridgehold --headless` with the given script on standard input and a fresh data
// folder (or the one given), and parses every line it prints. The script file and the fresh
// folder lie in the test's own folder.
RunResult RunBridgehold(const std::string& script, const std::vector<std::string>& options = {},
                  const std::filesystem::path& dataDir = {});

// An empty folder of that name inside the test's own folder.
std::filesystem::path FreshDataDir(const std::string& name);

// A fresh data folder holding a save of wave 0 with 500 gold, every cell unlocked and, on cell i,
// the tower of id towersOnGrid[i] at full health (-1: an empty cell; missing entries are empty).
std::filesystem::path SavedGrid(const std::string& name, const std::vector<int>& towersOnGrid);

} // namespace bridgehold::scenarios

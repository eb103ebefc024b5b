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
// folder (or the one given), and parses every line it prints.
RunResult RunBridgehold(const std::string& script, const std::vector<std::string>& options = {},
                  const std::filesystem::path& dataDir = {});

std::filesystem::path FreshDataDir(const std::string& name);

} // namespace bridgehold::scenarios

#include "Bridgehold.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace bridgehold::scenarios {

std::filesystem::path FreshDataDir(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("bridgehold-scenario-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

RunResult RunBridgehold(const std::string& script, const std::vector<std::string>& options,
                  const std::filesystem::path& dataDir) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder = dataDir.empty() ? FreshDataDir(info->name()) : dataDir;
    const auto input = folder.parent_path() / (std::string(info->name()) + ".script");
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

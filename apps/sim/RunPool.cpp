#include "apps/sim/RunPool.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>

namespace bridgehold::sim {
namespace {

using Json = nlohmann::json;

std::filesystem::path SummaryFile(const RunOptions& run) {
    std::filesystem::path file = run.csv;
    return file.replace_extension(".summary.json");
}

void Write(const RunSummary& s, const std::filesystem::path& file) {
    Json waves = Json::object();
    for (const auto& [wave, time] : s.firstRunWaves) {
        waves[std::to_string(wave)] = time;
    }
    const Json json{{"seed", s.seed},
                    {"firstRunWaves", waves},
                    {"bestWave", s.bestWave},
                    {"prestigeAvailableAt", s.prestigeAvailableAt},
                    {"firstPrestigeAt", s.firstPrestigeAt},
                    {"firstRunBestWave", s.firstRunBestWave},
                    {"tutorialDoneAt", s.tutorialDoneAt},
                    {"secondRunCatchUp", s.secondRunCatchUp},
                    {"mostTries", s.mostTries},
                    {"prestiges", s.prestiges},
                    {"gameSeconds", s.gameSeconds},
                    {"wallSeconds", s.wallSeconds},
                    {"policySeconds", s.policySeconds},
                    {"playerActions", s.playerActions},
                    {"valuePerGold", s.valuePerGold}};
    engine::WriteFileAtomically(file, json.dump());
}

RunSummary Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    const Json json = Json::parse(in);
    RunSummary s;
    s.seed = json["seed"];
    for (const auto& [wave, time] : json["firstRunWaves"].items()) {
        s.firstRunWaves[std::stoi(wave)] = time;
    }
    s.bestWave = json["bestWave"];
    s.prestigeAvailableAt = json["prestigeAvailableAt"];
    s.firstPrestigeAt = json["firstPrestigeAt"];
    s.firstRunBestWave = json["firstRunBestWave"];
    s.tutorialDoneAt = json["tutorialDoneAt"];
    s.secondRunCatchUp = json["secondRunCatchUp"];
    s.mostTries = json["mostTries"];
    s.prestiges = json["prestiges"];
    s.gameSeconds = json["gameSeconds"];
    s.wallSeconds = json["wallSeconds"];
    s.policySeconds = json["policySeconds"];
    s.playerActions = json["playerActions"];
    s.valuePerGold = json["valuePerGold"].get<std::map<std::string, std::vector<double>>>();
    return s;
}

int PlayInChild(const RunOptions& run) {
    try {
        Write(Simulate(run), SummaryFile(run));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bridgehold-sim: the run of seed " << run.seed << " failed: " << error.what() << '\n';
        return 1;
    }
}

} // namespace

std::vector<RunSummary> PlayAll(const std::vector<RunOptions>& runs, int jobs) {
    std::map<pid_t, std::size_t> running;
    bool failed = false;
    const auto reap = [&running, &failed] {
        int status = 0;
        const pid_t child = wait(&status);
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        running.erase(child);
    };
    for (std::size_t index = 0; index < runs.size(); ++index) {
        while (static_cast<int>(running.size()) >= jobs) {
            reap();
        }
        std::cout.flush();
        std::cerr.flush();
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a run's process");
        }
        if (child == 0) {
            _exit(PlayInChild(runs[index]));
        }
        running.emplace(child, index);
    }
    while (!running.empty()) {
        reap();
    }
    if (failed) {
        throw std::runtime_error("a run failed; see above");
    }
    std::vector<RunSummary> summaries;
    for (const RunOptions& run : runs) {
        summaries.push_back(Read(SummaryFile(run)));
    }
    return summaries;
}

} // namespace bridgehold::sim

/*
 * Plays a batch of simulated games in forked child processes and collects their summaries. A child
 * writes its summary as JSON beside its CSV and reports success through its exit code; the parent
 * keeps the number of children below the limit, waits for the rest, and only then reads the files
 * back.
 */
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

} // namespace

// A run's summary crosses from its process to the pool's as JSON, every field by its name.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RunSummary, seed, firstRunWaves, bestWave, prestigeAvailableAt, firstPrestigeAt,
                                   firstRunBestWave, tutorialDoneAt, secondRunCatchUp, mostTries, prestiges, gameSeconds,
                                   wallSeconds, policySeconds, playerActions, crateWorth, valuePerGold)

namespace {

// Only the last extension changes: active-3.csv gives active-3.summary.json, so distinct CSV names
// keep the summaries apart.
std::filesystem::path SummaryFile(const RunOptions& run) {
    std::filesystem::path file = run.csv;
    return file.replace_extension(".summary.json");
}

void Write(const RunSummary& summary, const std::filesystem::path& file) {
    engine::WriteFileAtomically(file, Json(summary).dump());
}

RunSummary Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in).get<RunSummary>();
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
    // Blocks until some child ends. A death by signal counts as a failure just like a nonzero exit
    // code, and the failure is only noted so that the other runs can finish.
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
        // A child inherits unwritten buffers, so text left in them could be printed twice.
        std::cout.flush();
        std::cerr.flush();
        const pid_t child = fork();
        if (child < 0) {
            throw std::runtime_error("cannot start a run's process");
        }
        if (child == 0) {
            // Leaves without running the exit handlers and static destructors inherited from the
            // parent. The CSV is already closed, since Simulate destroys its Run before returning.
            _exit(PlayInChild(runs[index]));
        }
        running.emplace(child, index);
    }
    while (!running.empty()) {
        reap();
    }
    // Checked before reading, because a failed run may have left no summary or one from an earlier
    // batch.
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

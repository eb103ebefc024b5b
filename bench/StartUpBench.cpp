// From the process's start to the game loaded: the `bridgehold` executable is started headless on
// a fresh data folder and told `until-loaded`; the time runs until its reply arrives. Headless,
// real time is a virtual clock, so the logo sequence's fixed waits cost no wall time, only the
// frames that run through them; what is left is loading: the process, the content, the scenes,
// the managers' start and a fresh game. The process's exit comes after the timer.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Child {
    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
};

Child Start(const std::filesystem::path& dataFolder) {
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (pipe(input.data()) != 0 || pipe(output.data()) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (const int end : {input[0], input[1], output[0], output[1]}) {
        posix_spawn_file_actions_addclose(&actions, end);
    }
    std::string program = BRIDGEHOLD_EXECUTABLE;
    std::string headless = "--headless";
    std::string dataDir = "--data-dir";
    std::string folder = dataFolder.string();
    std::vector<char*> arguments{program.data(), headless.data(), dataDir.data(), folder.data(), nullptr};
    Child child;
    const int failed = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    child.toChild = input[1];
    child.fromChild = output[0];
    if (failed != 0) {
        child.pid = -1;
    }
    return child;
}

void Send(const Child& child, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const auto written = write(child.toChild, text.data(), text.size());
}

std::string ReadLine(const Child& child) {
    std::string line;
    char c = 0;
    while (read(child.fromChild, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

void Finish(Child& child) {
    Send(child, "quit");
    close(child.toChild);
    close(child.fromChild);
    int status = 0;
    waitpid(child.pid, &status, 0);
}

void StartUpToLoaded(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "bridgehold-bench-start-up";
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const auto start = std::chrono::steady_clock::now();
        Child child = Start(folder);
        if (child.pid < 0) {
            state.SkipWithError("cannot start " BRIDGEHOLD_EXECUTABLE);
            break;
        }
        Send(child, "until-loaded");
        const std::string reply = ReadLine(child);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        Finish(child);
        if (reply.find("\"ok\":true") == std::string::npos) {
            state.SkipWithError(("the game did not load: " + reply).c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(StartUpToLoaded)->Name("StartUp/ToLoaded")->UseManualTime()->Unit(benchmark::kMillisecond);

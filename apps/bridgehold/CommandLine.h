#pragma once
#include "engine/services/LocalRewardedVideo.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bridgehold {

struct CommandLine {
    bool headless = false;
    bool strict = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::uint64_t seed = 0;
    // Window only: run `frames` frames, write the last one to this PNG file and exit.
    std::optional<std::filesystem::path> screenshot;
    long long frames = 1;
    // Window scripts and screenshot runs only: draw just the last frame of each command (of the
    // whole run for a screenshot), so that long stretches of play run at the speed of the game
    // rather than of drawing.
    bool drawCommandEnds = false;
    // A new game begins with the tutorial; off, it starts past it (for tests and tools that play
    // from a fresh data folder).
    bool tutorial = true;
    // How the rewarded videos end until a script says otherwise; watched to the end by default.
    engine::VideoEnding ads = engine::VideoEnding::Rewarded;
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
const char* Usage();

} // namespace bridgehold

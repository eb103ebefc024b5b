/*
 * Turns the program's arguments into a CommandLine in two steps: one loop fills the options, then
 * the checks after it refuse combinations that do not fit. Checking last makes the order of the
 * options irrelevant. The first problem found throws CommandLineError, so a caller gets a complete
 * result or none, and a repeated option keeps its last value.
 */
#include "apps/bridgehold/CommandLine.h"

#include "apps/bridgehold/Numbers.h"

namespace bridgehold {
namespace {

// An hour of frames: any real picture is taken long before, and a typo cannot hang a test run.
constexpr long long kMostScreenshotFrames = 60LL * 60 * 60;

} // namespace

const char* Usage() {
    return "usage: bridgehold [--data-dir DIR] [--seed N] [--ads MODE] [--tutorial on|off] [--script FILE] [--strict]\n"
           "                  [--screenshot FILE [--frames N]] [--draw-command-ends]\n"
           "       bridgehold --headless [--data-dir DIR] [--seed N] [--ads MODE] [--tutorial on|off] [--script FILE]\n"
           "                  [--strict]\n"
           "MODE: rewarded, skipped, failed or unavailable\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine options;
    // The default of 1 frame looks the same as --frames 1, so a flag remembers whether the option
    // was given.
    bool framesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the word after the option and moves i onto it, so the loop's own ++i steps past
        // it: with --seed 7 at index 0, i becomes 1 here and 2 for the next turn. The word is
        // taken even when it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) {
                throw CommandLineError(argument + " needs a value");
            }
            return arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else if (argument == "--data-dir") {
            options.dataDir = value();
        } else if (argument == "--script") {
            options.script = value();
        } else if (argument == "--seed") {
            const std::string& text = value();
            // The upper bound is that of a signed 64-bit number, so the cast to unsigned below
            // cannot change the value.
            const auto seed = ParseWhole(text, 0, INT64_MAX);
            if (!seed) {
                throw CommandLineError("--seed needs a whole number >= 0, got '" + text + "'");
            }
            options.seed = static_cast<std::uint64_t>(*seed);
        } else if (argument == "--ads") {
            const std::string& text = value();
            const auto ending = engine::VideoEndingNamed(text);
            if (!ending) {
                throw CommandLineError("--ads needs rewarded, skipped, failed or unavailable, got '" + text + "'");
            }
            options.ads = *ending;
        } else if (argument == "--tutorial") {
            const std::string& text = value();
            if (text != "on" && text != "off") {
                throw CommandLineError("--tutorial needs on or off, got '" + text + "'");
            }
            options.tutorial = text == "on";
        } else if (argument == "--draw-command-ends") {
            options.drawCommandEnds = true;
        } else if (argument == "--screenshot") {
            options.screenshot = value();
        } else if (argument == "--frames") {
            const std::string& text = value();
            // The limit comes to 216000. 0 is refused as well, since a screenshot needs at least
            // one frame to write.
            const auto frames = ParseWhole(text, 1, kMostScreenshotFrames);
            if (!frames) {
                throw CommandLineError("--frames needs a whole number from 1 to " + std::to_string(kMostScreenshotFrames) +
                                       ", got '" + text + "'");
            }
            options.frames = *frames;
            framesGiven = true;
        } else {
            throw CommandLineError("unknown option '" + argument + "'");
        }
    }
    if (options.screenshot && options.headless) {
        throw CommandLineError("--screenshot needs the window; leave out --headless");
    }
    if (options.screenshot && options.script) {
        throw CommandLineError("--screenshot and --script do not go together; a script takes its own screenshots");
    }
    // Refused with --headless whatever else is given, and in the window when neither a script nor
    // a screenshot is asked for.
    if (options.drawCommandEnds && (options.headless || !(options.script || options.screenshot))) {
        throw CommandLineError("--draw-command-ends goes with --script or --screenshot in the window");
    }
    if (framesGiven && !options.screenshot) {
        throw CommandLineError("--frames goes with --screenshot");
    }
    return options;
}

} // namespace bridgehold

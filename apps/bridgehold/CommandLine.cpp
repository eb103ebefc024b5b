#include "apps/bridgehold/CommandLine.h"

#include "apps/bridgehold/Numbers.h"

namespace bridgehold {

const char* Usage() {
    return "usage: bridgehold --headless [--data-dir DIR] [--seed N] [--script FILE] [--strict]\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
            const auto seed = ParseWhole(text, 0, INT64_MAX);
            if (!seed) {
                throw CommandLineError("--seed needs a whole number >= 0, got '" + text + "'");
            }
            options.seed = static_cast<std::uint64_t>(*seed);
        } else {
            throw CommandLineError("unknown option '" + argument + "'");
        }
    }
    return options;
}

} // namespace bridgehold

/*
 * Turns the command line into one run of the game, windowed or headless, and the outcome into the
 * exit status. A command line that does not parse ends with 2 and the usage text, before the stop
 * signals are installed; otherwise the chosen run's own status is returned.
 */
#include "apps/bridgehold/CommandLine.h"
#include "apps/bridgehold/HeadlessFrontEnd.h"
#include "apps/bridgehold/StopSignals.h"
#include "apps/bridgehold/WindowFrontEnd.h"
#include "engine/core/Engine.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace bridgehold;
    CommandLine options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CommandLineError& error) {
        std::cerr << "bridgehold: " << error.what() << '\n' << Usage();
        return 2;
    }
    InstallStopSignals();
    engine::EngineConfig config;
    config.seed = options.seed;
    if (options.dataDir) {
        config.dataFolder = *options.dataDir;
    }

    // The window front end: the game on screen, a screenshot run or a script against the window.
    if (!options.headless) {
        // The handler for WindowError stands first, so a window that cannot be opened gets status
        // 3 and the hint about --headless.
        try {
            return RunWindowed(options, config);
        } catch (const WindowError& error) {
            std::cerr << "bridgehold: " << error.what() << "\n(use --headless to run without a display)\n";
            return 3;
        } catch (const std::exception& error) {
            std::cerr << "bridgehold: " << error.what() << '\n';
            return 1;
        }
    }
    return RunHeadless(options, config);
}

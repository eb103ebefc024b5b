#include "apps/bridgehold/StopSignals.h"

#include <csignal>

namespace bridgehold {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void RememberStop(int signal) { g_stopSignal = signal; }

} // namespace

void InstallStopSignals() {
    struct sigaction action = {};
    action.sa_handler = RememberStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a session waiting for its next command must wake up and end.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal() { return g_stopSignal; }

int StatusAfterStop() { return StopSignal() != 0 ? 128 + StopSignal() : 0; }

} // namespace bridgehold

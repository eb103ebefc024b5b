/*
 * Writes social activations to the analytics file and starts up in two steps: Initialize queues
 * its callback, and the next Update marks the service ready and runs the queue.
 */
#include "engine/services/LocalSocial.h"

#include "engine/core/Log.h"

namespace engine {

LocalSocial::LocalSocial(std::filesystem::path analyticsFile) : m_events(analyticsFile, "social") {}

void LocalSocial::Initialize(std::function<void()> done) {
    if (m_initialized) {
        if (done) {
            done();
        }
        return;
    }
    m_initializing = true;
    m_pendingDone.push_back(std::move(done));
}

void LocalSocial::ActivateApp() {
    if (!m_initialized) {
        Log::Warning("App activation before the social service is initialised; dropped");
        return;
    }
    AppendAnalyticsLine(m_events.File(), "social", "activation", "app");
}

void LocalSocial::Update(float /*realDeltaSeconds*/) {
    if (!m_initializing) {
        return;
    }
    m_initializing = false;
    m_initialized = true;
    // The flags are set and the list is emptied before any callback runs, so a callback that calls
    // Initialize is answered at once and cannot grow the list being walked.
    auto callbacks = std::move(m_pendingDone);
    m_pendingDone.clear();
    for (auto& done : callbacks) {
        if (done) {
            done();
        }
    }
}

} // namespace engine

#pragma once
#include "src/analytics/AnalyticsServiceEvent.h"
#include "src/foundation/lifecycle/Singleton.h"

#include <memory>
#include <mutex>
#include <vector>

namespace bridgehold {

// Holds the analytics service's events back until its dependency check has completed, then
// sends them in the order they came. The check may complete on any thread: the flag and the
// queue are only touched under the lock, so an event sent during the release is either queued
// before it or sent after it, never lost.
class AnalyticsIntegration : public Singleton<AnalyticsIntegration> {
    friend class Singleton<AnalyticsIntegration>;

public:
    static AnalyticsIntegration& GetInstance() { return Instance(); }

    void SendEvent(AnalyticsServiceEvent event);
    bool IntegrationChecked() const;

private:
    // Shared with the check's callback, which may outlive the manager.
    struct Held {
        std::mutex eventsLock;
        bool integrationChecked = false;
        std::vector<AnalyticsServiceEvent> queuedEvents;
    };

    AnalyticsIntegration();
    static void OnIntegrationChecked(Held& held);

    std::shared_ptr<Held> m_held = std::make_shared<Held>();
};

} // namespace bridgehold

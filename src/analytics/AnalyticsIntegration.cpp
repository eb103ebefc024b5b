/*
 * Gates events behind one flag: until the platform's dependency check answers, SendEvent queues
 * them; the answer sets the flag and drains the queue, and later events pass straight through. The
 * constructor starts the check, or opens the gate at once when there is no platform to ask.
 */
#include "src/analytics/AnalyticsIntegration.h"

#include "engine/core/Log.h"
#include "engine/services/IAnalyticsPlatform.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"

namespace bridgehold {

AnalyticsIntegration::AnalyticsIntegration() {
    engine::Services* services = GameServices();
    if (services == nullptr || !services->analyticsPlatform) {
        // Nothing to wait for, and nobody to send to.
        m_held->integrationChecked = true;
        return;
    }
    services->analyticsPlatform->CheckDependenciesAsync(
        [weak = std::weak_ptr<Held>(m_held)](engine::DependencyStatus status) {
            // Released whatever the answer: a service that cannot start drops the events itself.
            if (status != engine::DependencyStatus::Available) {
                engine::Log::Warning(std::string("Analytics dependencies: ") + engine::DependencyStatusName(status));
            }
            // The weak pointer fails to lock once the manager has gone, and the late answer is
            // then ignored.
            if (const auto held = weak.lock()) {
                OnIntegrationChecked(*held);
            }
        });
}

void AnalyticsIntegration::SendEvent(AnalyticsServiceEvent event) {
    const std::lock_guard lock(m_held->eventsLock);
    if (m_held->integrationChecked) {
        // Sent under the lock, so it cannot overtake events still being drained. The mutex is not
        // recursive: nothing reached from Send may call back into SendEvent.
        event.Send();
    } else {
        m_held->queuedEvents.push_back(std::move(event));
    }
}

bool AnalyticsIntegration::IntegrationChecked() const {
    const std::lock_guard lock(m_held->eventsLock);
    return m_held->integrationChecked;
}

void AnalyticsIntegration::OnIntegrationChecked(Held& held) {
    const std::lock_guard lock(held.eventsLock);
    held.integrationChecked = true;
    for (auto& event : held.queuedEvents) {
        event.Send();
    }
    held.queuedEvents.clear();
}

} // namespace bridgehold

/*
 * Schedules and cancels reminders through the notification service. AddNotification checks for the
 * service, then the player's setting, and registers the channel before it schedules anything on
 * it. Each method fetches the service anew and does nothing without one, so callers need no check
 * of their own.
 */
#include "src/outreach/NotificationManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"
#include "src/settings/GameplaySettings.h"

#include <chrono>

namespace bridgehold {
namespace {

engine::INotificationService* Service() {
    engine::Services* services = GameServices();
    return services != nullptr ? services->notifications.get() : nullptr;
}

} // namespace

void NotificationManager::AddNotification(const std::string& title, const std::string& desc, double timeToAdInMinutes,
                                          int id) {
    engine::INotificationService* service = Service();
    if (service == nullptr) {
        return;
    }
    const GameplaySettings* settings = GameplaySettings::Instance();
    // Missing settings count as permission; only settings that exist and have notifications
    // switched off stop the reminder.
    if (settings != nullptr && !settings->Notifications()) {
        CancelAllNotifications();
        return;
    }
    service->RegisterChannel(m_channel);
    engine::Notification notification;
    notification.channel = m_channel.id;
    notification.id = id;
    notification.title = title;
    notification.text = desc;
    // The delay is in minutes and may have a fraction: 1.5 means 90 seconds. The cast turns it
    // into the clock's own whole ticks, dropping any remainder, so that it can be added to the
    // current time.
    notification.fireTime = engine::Application::Now() +
                            std::chrono::duration_cast<engine::Application::WallClock::duration>(
                                std::chrono::duration<double, std::ratio<60>>(timeToAdInMinutes));
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    if (service->IsScheduled(id)) {
        service->Cancel(id);
    }
    service->Schedule(notification);
    engine::Log::Info("Title: " + title + " Desc: " + desc + " ID: " + std::to_string(id));
}

void NotificationManager::CancelAllNotifications() {
    if (engine::INotificationService* service = Service()) {
        service->CancelAll();
    }
}

void NotificationManager::ResetIdleNotification() {
    engine::INotificationService* service = Service();
    if (service == nullptr) {
        return;
    }
    // Only ids 1 and 4 are withdrawn; reminders with ids 2 and 3 stay scheduled, unlike in
    // CancelAllNotifications.
    for (const int id : {IdleRewardId, NewWaveId}) {
        if (service->IsScheduled(id)) {
            service->Cancel(id);
        }
    }
    engine::Log::Info("Reset Idle and reminder");
}

} // namespace bridgehold

/*
 * Turns the application's pause events into reminders: a pause adds two notifications through
 * NotificationManager, and a resume calls ResetIdleNotification.
 */
#include "src/outreach/ReminderNotifications.h"

#include "engine/core/Application.h"
#include "src/outreach/NotificationManager.h"

namespace bridgehold {

void ReminderNotifications::Awake() {
    // The handler captures nothing and looks the manager up at each event, so it depends on no
    // pointer kept from Awake.
    Keep(engine::Application::OnPauseChanged().Subscribe([](bool paused) {
        NotificationManager& notifications = NotificationManager::Instance();
        if (paused) {
            notifications.AddNotification("Idle Time Over!", "Come back to collect your reward", IdleRewardMinutes,
                                          NotificationManager::IdleRewardId);
            notifications.AddNotification("Start New Wave!", "Come back and help us defend our city", NewWaveMinutes,
                                          NotificationManager::NewWaveId);
        } else {
            notifications.ResetIdleNotification();
        }
    }));
}

} // namespace bridgehold

#pragma once
#include "engine/services/INotificationService.h"
#include "src/foundation/lifecycle/Singleton.h"

#include <string>

namespace bridgehold {

// Reminders on the phone's notification service that call the player back.
class NotificationManager : public Singleton<NotificationManager> {
    friend class Singleton<NotificationManager>;

public:
    static constexpr int IdleRewardId = 1;
    static constexpr int FreeCashId = 2;
    static constexpr int FreePremiumId = 3;
    static constexpr int NewWaveId = 4;

    // A new notification with the id of a scheduled one replaces it. With the player's
    // notifications switched off in the settings, every scheduled one is cancelled instead.
    void AddNotification(const std::string& title, const std::string& desc, double timeToAdInMinutes, int id);
    void CancelAllNotifications();
    // The reminders of the time away are over once the player is back.
    void ResetIdleNotification();

private:
    NotificationManager() = default;

    engine::NotificationChannel m_channel{"reward_id", "Reward Notification", "Notifications about your free reward", 3};
};

} // namespace bridgehold

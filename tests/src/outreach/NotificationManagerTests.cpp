/*
 * Checks when NotificationManager hands reminders to the notification service and when it takes
 * them back. Each test adds notifications through the manager and then reads the ids still pending
 * in a local service. The player's switch in GameplaySettings decides whether adding schedules at
 * all, and resetting touches only some ids.
 */
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "src/foundation/services/GameServices.h"
#include "src/outreach/NotificationManager.h"
#include "src/settings/GameplaySettings.h"
#include "tests/engine/core/EngineFixture.h"

namespace bridgehold {
namespace {

class NotificationManagerTest : public engine::testing::EngineTest {
protected:
    std::vector<int> Scheduled() const {
        std::vector<int> ids;
        for (const auto& notification : m_services.notifications->Scheduled()) {
            ids.push_back(notification.id);
        }
        return ids;
    }

    engine::Services m_services = engine::Services::Local(m_folder, {});
    // Declared after m_services, so it is built from finished services and destroyed before them.
    GameServicesScope m_scope{m_engine, m_services};
};

TEST_F(NotificationManagerTest, SwitchedOffSchedulingCancelsEveryNotificationAndSchedulesNone) {
    NotificationManager& notifications = NotificationManager::Instance();
    notifications.AddNotification("Free Cash!", "Your free cash reward is ready to colect", 5, NotificationManager::FreeCashId);
    notifications.AddNotification("Free Premium!", "Your premium reward is ready to colect", 7,
                                  NotificationManager::FreePremiumId);
    ASSERT_EQ(Scheduled(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info,
                                      "Title: Free Cash! Desc: Your free cash reward is ready to colect ID: 2"));

    // Until this point no settings object exists in the test and notifications were scheduled
    // regardless. With the switch off, the next request adds nothing, and the two already pending
    // are gone as well.
    engine::CreateObject("GameplaySettings").AddComponent<GameplaySettings>().SetNotifications(false);
    notifications.AddNotification("Idle Time Over!", "Come back to collect your reward", 60,
                                  NotificationManager::IdleRewardId);
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationManagerTest, ResetWithdrawsOnlyTheReminderOfTheTimeAway) {
    NotificationManager& notifications = NotificationManager::Instance();
    // Of these three ids the reset withdraws 1 and 4. Id 2 is the free cash reminder, which does
    // not depend on the time away.
    for (const int id : {1, 2, 4}) {
        notifications.AddNotification("t", "d", 10, id);
    }
    notifications.ResetIdleNotification();
    EXPECT_EQ(Scheduled(), (std::vector<int>{2}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Reset Idle and reminder"));
}

} // namespace
} // namespace bridgehold

/*
 * Checks that scheduled notifications are kept in a JSON file, replaced and cancelled by id, and
 * refused on an unknown channel. A restart is played by building a second service on the same
 * file, so a change counts as saved only when a new instance sees it.
 */
#include "engine/core/Files.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/WallClockText.h"
#include "tests/engine/services/ServiceTest.h"

namespace engine {
namespace {

class NotificationTest : public testing::ServiceTest {
protected:
    // The id is added to the fire time in milliseconds, so notifications with different ids also
    // differ in time.
    static Notification Make(int id, std::string title) {
        return {"reward_id", id, std::move(title), "Come back", FromUnixMilliseconds(1'800'000'000'000 + id),
                "icon_0", "icon_1"};
    }

    LocalNotifications Restarted() const { return LocalNotifications(m_file); }

    std::filesystem::path m_file = m_folder / "notifications.json";
};

TEST_F(NotificationTest, ScheduledNotificationsSurviveARestartAndCancelById) {
    {
        LocalNotifications notifications(m_file);
        notifications.RegisterChannel({"reward_id", "Reward Notification", "Notifications about your free reward"});
        notifications.Schedule(Make(4, "Start New Wave!"));
        notifications.Schedule(Make(1, "first"));
        // Same id as the line before, so it replaces that notification and two remain in all.
        notifications.Schedule(Make(1, "Idle Time Over!"));
    }
    auto restarted = Restarted();
    const auto list = restarted.Scheduled();
    ASSERT_EQ(list.size(), 2u);
    // Id 1 comes first although 4 was scheduled before it, so the list does not follow the order
    // of the calls.
    EXPECT_EQ(list[0].id, 1);
    EXPECT_EQ(list[0].title, "Idle Time Over!");
    EXPECT_EQ(list[0].channel, "reward_id");
    EXPECT_EQ(list[0].text, "Come back");
    EXPECT_EQ(list[0].fireTime, Make(1, "").fireTime);
    EXPECT_EQ(list[0].largeIcon, "icon_1");
    EXPECT_EQ(list[1].id, 4);

    restarted.Cancel(1);
    // Cancelling an id that was never scheduled does nothing.
    restarted.Cancel(99);
    // The instance that cancelled is still alive, so the change must have been written during the
    // call and not on destruction.
    EXPECT_FALSE(Restarted().IsScheduled(1));
    EXPECT_TRUE(Restarted().IsScheduled(4));
    restarted.CancelAll();
    EXPECT_TRUE(Restarted().Scheduled().empty());
}

TEST_F(NotificationTest, SchedulingOnAnUnregisteredChannelIsRefused) {
    LocalNotifications notifications(m_file);
    EXPECT_THROW(notifications.Schedule(Make(1, "Free Cash!")), NotificationError);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST_F(NotificationTest, BrokenFileOrEntriesAreReportedAndSkipped) {
    // The JSON is cut off in the middle, so the whole file is given up and the service starts
    // empty.
    WriteFileAtomically(m_file, "{\"notifications\": [");
    EXPECT_TRUE(Restarted().Scheduled().empty());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "is broken"));

    Log::Clear();
    // Here the JSON itself is sound and entries are judged one by one. 1e300 does not fit a 64-bit
    // time, 9999999999 exceeds the 32-bit limit of 2147483647, one entry lacks its channel and the
    // last is plain text.
    WriteFileAtomically(m_file, R"({"notifications": [
        {"id": 2, "channel": "reward_id", "title": "Free Cash!", "text": "t", "fireTime": 5},
        {"id": 3, "channel": "reward_id", "title": "Free Premium!", "text": "t", "fireTime": 1e300},
        {"id": 9999999999, "channel": "reward_id", "title": "x", "text": "t", "fireTime": 5},
        {"id": 5, "title": "no channel", "text": "t", "fireTime": 5},
        "not an object"]})");
    const auto list = Restarted().Scheduled();
    ASSERT_EQ(list.size(), 1u);
    // The entry loads although this instance has registered no channel and the entry names no
    // icons.
    EXPECT_EQ(list[0].id, 2);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "broken entry"));
}

} // namespace
} // namespace engine

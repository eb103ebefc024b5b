#pragma once
#include "engine/services/INotificationService.h"

#include <filesystem>
#include <map>

namespace engine {

// Keeps the scheduled notifications in a JSON file, rewritten atomically on every change, so
// that they survive a restart as they would on the phone. Nothing is shown when they fall due:
// there is no notification shade on the desktop.
class LocalNotifications final : public INotificationService {
public:
    explicit LocalNotifications(std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    bool IsScheduled(int id) const override { return m_scheduled.contains(id); }
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override;

private:
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    std::map<std::string, NotificationChannel, std::less<>> m_channels;
    std::map<int, Notification> m_scheduled;
};

} // namespace engine

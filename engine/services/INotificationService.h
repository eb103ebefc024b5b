#pragma once
#include "engine/core/Application.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class NotificationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // The service's scale; 3 is its default importance.
    int importance = 3;
};

struct Notification {
    std::string channel;
    int id = 0;
    std::string title;
    std::string text;
    Application::WallClock fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

// Local notifications that call the player back while the game is closed.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    // Registering a channel again updates it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Replaces a notification with the same id. Throws NotificationError when the channel has
    // not been registered.
    virtual void Schedule(const Notification& notification) = 0;
    virtual bool IsScheduled(int id) const = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // In order of id.
    virtual std::vector<Notification> Scheduled() const = 0;
};

} // namespace engine

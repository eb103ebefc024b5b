/*
 * Holds scheduled notifications by id and mirrors them to a JSON file. The constructor loads the
 * file through FromJson, and Schedule, Cancel and CancelAll change the map and then call Save,
 * which writes every entry through ToJson. Channels live only in memory, so they have to be
 * registered again after each start, before Schedule is called. Notifications past their time stay
 * in the list until they are cancelled or replaced.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/services/WallClockText.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace engine {
namespace {

nlohmann::json ToJson(const Notification& notification) {
    return {
        {"id", notification.id},
        {"channel", notification.channel},
        {"title", notification.title},
        {"text", notification.text},
        {"fireTime", ToUnixMilliseconds(notification.fireTime)},
        {"smallIcon", notification.smallIcon},
        {"largeIcon", notification.largeIcon},
    };
}

// Every field is checked for its type first: a number of the wrong kind or size converted as it
// stands would be undefined behaviour, and a hand-edited file must not get that far.
std::optional<Notification> FromJson(const nlohmann::json& json) {
    // Reading a missing key from a const JSON value is undefined, so both helpers test contains
    // before looking the key up.
    const auto isText = [&](const char* key) { return json.contains(key) && json[key].is_string(); };
    const auto isWhole = [&](const char* key) { return json.contains(key) && json[key].is_number_integer(); };
    if (!json.is_object() || !isWhole("id") || !isWhole("fireTime") || !isText("channel") || !isText("title") ||
        !isText("text")) {
        return std::nullopt;
    }
    const auto id = json["id"].get<std::int64_t>();
    // An id of 2147483648 fits 64 bits but not an int, and the cast below would turn it into a
    // different id.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    Notification notification;
    notification.id = static_cast<int>(id);
    notification.channel = json["channel"].get<std::string>();
    notification.title = json["title"].get<std::string>();
    notification.text = json["text"].get<std::string>();
    notification.fireTime = FromUnixMilliseconds(json["fireTime"].get<std::int64_t>());
    // The icons are optional: a missing or non-text icon becomes an empty string and the entry is
    // kept.
    notification.smallIcon = isText("smallIcon") ? json["smallIcon"].get<std::string>() : std::string();
    notification.largeIcon = isText("largeIcon") ? json["largeIcon"].get<std::string>() : std::string();
    return notification;
}

} // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering the same id again replaces the earlier channel.
    m_channels[channel.id] = channel;
}

void LocalNotifications::Schedule(const Notification& notification) {
    // Checked before anything changes, so a throw leaves the map and the file as they were.
    if (!m_channels.contains(notification.channel)) {
        throw NotificationError("Notification " + std::to_string(notification.id) + " is on channel \"" +
                                notification.channel + "\", which is not registered");
    }
    // An id already in use is overwritten, which makes Schedule the way to move or reword a
    // notification.
    m_scheduled[notification.id] = notification;
    Save();
    Log::Info("Notification " + std::to_string(notification.id) + " scheduled for " +
              FormatUtc(notification.fireTime));
}

void LocalNotifications::Cancel(int id) {
    // Cancelling an unknown id is harmless and does not rewrite the file.
    if (m_scheduled.erase(id) > 0) {
        Save();
    }
}

void LocalNotifications::CancelAll() {
    if (!m_scheduled.empty()) {
        m_scheduled.clear();
        Save();
    }
}

// Returns copies in ascending id order, the order of the map.
std::vector<Notification> LocalNotifications::Scheduled() const {
    std::vector<Notification> list;
    list.reserve(m_scheduled.size());
    for (const auto& [id, notification] : m_scheduled) {
        list.push_back(notification);
    }
    return list;
}

void LocalNotifications::Load() {
    const auto text = ReadWholeFile(m_file);
    if (!text) {
        return;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("notifications") || !json["notifications"].is_array()) {
        Log::Warning("Notifications file " + m_file.string() + " is broken; starting with none scheduled");
        return;
    }
    // Broken entries are dropped one at a time so the rest survive. If two entries share an id,
    // the later one wins. Channels are not checked here, since none can be registered while the
    // constructor runs.
    for (const auto& entry : json["notifications"]) {
        if (auto notification = FromJson(entry)) {
            m_scheduled[notification->id] = std::move(*notification);
        } else {
            Log::Warning("Notifications file " + m_file.string() + " has a broken entry; skipped");
        }
    }
}

void LocalNotifications::Save() const {
    // Made an array explicitly: a default JSON value is null, and with nothing scheduled Load
    // would then report the file as broken.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [id, notification] : m_scheduled) {
        list.push_back(ToJson(notification));
    }
    try {
        const nlohmann::json file = {{"notifications", list}};
        // Text that is not UTF-8 gets replacement characters, because dump would otherwise throw
        // an error that is not a FileError.
        WriteFileAtomically(m_file, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const FileError& error) {
        Log::Error(std::string("Notifications not saved: ") + error.what());
    }
}

} // namespace engine

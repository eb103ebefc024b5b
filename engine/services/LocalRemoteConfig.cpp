/*
 * Serves configuration values from three layers: defaults, active values and a fetched set waiting
 * to be activated. FetchAsync queues a callback, the next Update reads the file into the waiting
 * set, and Activate makes that set the active one. Value looks in the active set first and then in
 * the defaults, so fetched values stay invisible until Activate is called.
 */
#include "engine/services/LocalRemoteConfig.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path file) : m_file(std::move(file)) {}

void LocalRemoteConfig::FetchAsync(std::function<void(bool fetched)> done) {
    m_pendingFetches.push_back(std::move(done));
}

bool LocalRemoteConfig::Activate() {
    if (!m_fetched) {
        return false;
    }
    // The whole set is replaced, not merged: a key missing from the new set falls back to its
    // default even if the old set had it.
    m_active = std::move(*m_fetched);
    // Moving out of an optional leaves it engaged, so without the reset a second Activate would
    // report success and install a moved-from set.
    m_fetched.reset();
    return true;
}

std::optional<std::string> LocalRemoteConfig::Value(std::string_view key) const {
    // An active value wins even when it is an empty string.
    if (const auto active = m_active.find(key); active != m_active.end()) {
        return active->second;
    }
    if (const auto fallback = m_defaults.find(key); fallback != m_defaults.end()) {
        return fallback->second;
    }
    return std::nullopt;
}

void LocalRemoteConfig::Update(float /*realDeltaSeconds*/) {
    if (m_pendingFetches.empty()) {
        return;
    }
    // One reading answers every fetch asked for since the last frame.
    auto fetched = ReadFile();
    m_lastFetchSucceeded = fetched.has_value();
    // After a failed read, a set fetched earlier but not yet activated is kept. The result is
    // stored before the callbacks run, so a callback may call Activate directly.
    if (fetched) {
        m_fetched = std::move(fetched);
    }
    // Taken out first: a callback may ask for another fetch, which then waits for the next frame.
    auto callbacks = std::move(m_pendingFetches);
    m_pendingFetches.clear();
    for (auto& done : callbacks) {
        if (done) {
            done(m_lastFetchSucceeded);
        }
    }
}

std::optional<RemoteConfigValues> LocalRemoteConfig::ReadFile() const {
    const auto text = ReadWholeFile(m_file);
    if (!text) {
        Log::Info("Remote configuration: no values at " + m_file.string() + ", keeping the defaults");
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Remote configuration file " + m_file.string() + " is not a JSON object; keeping the defaults");
        return std::nullopt;
    }
    RemoteConfigValues values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_boolean() || value.is_number()) {
            // Numbers and booleans become their JSON text, such as "true" or "0.5". Strings take
            // the branch above because dump would put quotes around them.
            values[key] = value.dump();
        } else {
            Log::Warning("Remote configuration value of " + key + " in " + m_file.string() +
                         " is neither text, a number nor a boolean; skipped");
        }
    }
    return values;
}

} // namespace engine

/*
 * Keeps typed preferences in memory and mirrors them to a JSON file. The constructor loads the
 * file once; getters then read only memory, while each setter changes the map and rewrites the
 * whole file through Save. A missing or unreadable file simply leaves the map empty.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

Prefs::Prefs(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void Prefs::Load() {
    const auto text = ReadWholeFile(m_file);
    if (!text) {
        return;
    }
    // Each value is stored with its type, {"type": "int", "value": 3}, so that an int read back
    // is still an int and a float that happens to be whole is still a float.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Preferences file " + m_file.string() + " is not valid JSON; starting with defaults");
        return;
    }
    for (const auto& [key, entry] : json.items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
            continue;
        }
        const auto& type = entry["type"];
        const auto& value = entry["value"];
        // Tag and value must agree or the entry is skipped: an "int" holding 3.5 is dropped, while
        // a "float" holding 3 loads as 3.0.
        if (type == "int" && value.is_number_integer()) {
            m_values[key] = value.get<int>();
        } else if (type == "float" && value.is_number()) {
            m_values[key] = value.get<float>();
        } else if (type == "string" && value.is_string()) {
            m_values[key] = value.get<std::string>();
        }
    }
}

void Prefs::Save() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        if (const auto* i = std::get_if<int>(&value)) {
            json[key] = {{"type", "int"}, {"value", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            json[key] = {{"type", "float"}, {"value", *f}};
        } else {
            // Reached for strings only; another stored type would need its own branch, as std::get
            // throws on a mismatch.
            json[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    try {
        WriteFileAtomically(m_file, json.dump(2));
    } catch (const FileError& error) {
        // A failed write is logged, not thrown, so the new value still holds in memory for this
        // run.
        Log::Error(std::string("Preferences not saved: ") + error.what());
    }
}

template <class T>
T Prefs::Get(std::string_view key, T fallback) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return fallback;
    }
    // No conversion between types: a key stored by SetInt gives GetFloat its fallback.
    const auto* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

int Prefs::GetInt(std::string_view key, int fallback) const { return Get<int>(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}
bool Prefs::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void Prefs::SetInt(std::string_view key, int value) {
    m_values[std::string(key)] = value;
    Save();
}
void Prefs::SetFloat(std::string_view key, float value) {
    m_values[std::string(key)] = value;
    Save();
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    m_values[std::string(key)] = std::string(value);
    Save();
}
void Prefs::DeleteKey(std::string_view key) {
    const auto found = m_values.find(key);
    // Deleting an absent key skips the file write.
    if (found != m_values.end()) {
        m_values.erase(found);
        Save();
    }
}

} // namespace engine

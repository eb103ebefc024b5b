#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Typed key-value pairs that persist between runs, kept as one JSON object in a file of the data
// folder. Every change is written at once (atomically), so a crash never loses a setting the
// player already saw applied. A value read with the wrong type answers the default.
class Prefs {
public:
    explicit Prefs(std::filesystem::path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    const std::filesystem::path& File() const { return m_file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Save() const;
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace engine

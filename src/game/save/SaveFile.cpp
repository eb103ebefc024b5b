#include "src/game/save/SaveFile.h"

#include "engine/core/Log.h"
#include "src/foundation/content/records/InvariantNumber.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveExceptions.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace bridgehold::SaveFile {
namespace {

using Json = nlohmann::ordered_json;

struct Anything {
    template <class T>
    bool operator()(const T& /*value*/) const {
        return true;
    }
};

// Balances and counts that a game can never bring below zero.
struct NonNegative {
    template <class T>
    bool operator()(const T& value) const {
        return value >= 0;
    }
};

// The file format, listed once: the writer and the reader both walk it. A visitor offers
// Member(name, field, validity) and Group(name, body) for a nested object.
template <class Data, class Visitor>
void VisitDrawData(Data& data, Visitor& visitor) {
    visitor.Member("Value", data.Value);
    visitor.Member("BaseChance", data.BaseChance);
    visitor.Member("CurrentChance", data.CurrentChance);
    visitor.Member("ChanceIncrease", data.ChanceIncrease);
    visitor.Member("UnlockAfter", data.UnlockAfter);
}

template <class Upgrades, class Visitor>
void VisitUpgrades(Upgrades& upgrades, Visitor& visitor) {
    visitor.Group("Turret", [&](auto& group) {
        group.Member("DamageMultiplier", upgrades.Turret.DamageMultiplier);
        group.Member("HealthMultiplier", upgrades.Turret.HealthMultiplier);
        group.Member("AttackSpeedMultiplier", upgrades.Turret.AttackSpeedMultiplier);
        group.Member("RangeMultiplier", upgrades.Turret.RangeMultiplier);
    });
    visitor.Group("Wall", [&](auto& group) { group.Member("HealthMultiplier", upgrades.Wall.HealthMultiplier); });
    visitor.Group("Mortar", [&](auto& group) {
        group.Member("DamageMultiplier", upgrades.Mortar.DamageMultiplier);
        group.Member("HealthMultiplier", upgrades.Mortar.HealthMultiplier);
        group.Member("RangeMultiplier", upgrades.Mortar.RangeMultiplier);
        group.Member("AttackRadiusMultiplier", upgrades.Mortar.AttackRadiusMultiplier);
        group.Member("AttackSpeedMultiplier", upgrades.Mortar.AttackSpeedMultiplier);
    });
    visitor.Group("Tesla", [&](auto& group) {
        group.Member("DamageMultiplier", upgrades.Tesla.DamageMultiplier);
        group.Member("HealthMultiplier", upgrades.Tesla.HealthMultiplier);
        group.Member("AttackSpeedMultiplier", upgrades.Tesla.AttackSpeedMultiplier);
        group.Member("RangeMultiplier", upgrades.Tesla.RangeMultiplier);
        group.Member("AffectEnemiesAddition", upgrades.Tesla.AffectEnemiesAddition);
    });
    visitor.Member("OfflineIncomeMultiplier", upgrades.OfflineIncomeMultiplier);
    visitor.Member("OnlineIncomeMultiplier", upgrades.OnlineIncomeMultiplier);
    visitor.Group("Grid", [&](auto& group) {
        group.Member("UnlockCostMultiplier", upgrades.Grid.UnlockCostMultiplier);
        group.Member("UpgradeCostMultiplier", upgrades.Grid.UpgradeCostMultiplier);
        group.Member("EffectivenessMultiplier", upgrades.Grid.EffectivenessMultiplier);
        group.Member("EffectivenessAddition", upgrades.Grid.EffectivenessAddition);
    });
    visitor.Group("Drop", [&](auto& group) {
        group.Member("DropTimerMultiplier", upgrades.Drop.DropTimerMultiplier);
        group.Member("DropTierChance", upgrades.Drop.DropTierChance);
    });
}

// The arrays are checked by the managers that take them, which know what their entries mean.
template <class Data, class Visitor>
void VisitMembers(Data& data, Visitor& visitor) {
    visitor.Member("Version", data.Version);
    visitor.Member("Gold", data.Gold, NonNegative{});
    visitor.Member("Premium", data.Premium);
    visitor.Member("GoldPerSecond", data.GoldPerSecond, NonNegative{});
    visitor.Member("WaveNumber", data.WaveNumber, NonNegative{});
    visitor.Member("TowerBought", data.TowerBought);
    visitor.Member("TowersToSpawn", data.TowersToSpawn);
    visitor.Member("GridLevels", data.GridLevels);
    visitor.Member("TowersOnGrid", data.TowersOnGrid);
    visitor.Member("TowersHealth", data.TowersHealth);
    visitor.Member("JsonDateTime", data.JsonDateTime);
    visitor.Member("CrateTypeDrawList", data.CrateTypeDrawList);
    visitor.Member("LevelDrawList", data.LevelDrawList);
    visitor.Member("WaveIsOngoing", data.WaveIsOngoing);
    visitor.Member("QteCurrentPayout", data.QteCurrentPayout);
    visitor.Member("TutorialStep", data.TutorialStep, NonNegative{});
    visitor.Member("isTutorialCompleted", data.isTutorialCompleted);
    visitor.Member("UnlockedEnemies", data.UnlockedEnemies);
    visitor.Member("Prestiges", data.Prestiges);
    visitor.Group("globalUpgrades", [&](auto& group) { VisitUpgrades(data.globalUpgrades, group); });
    visitor.Member("UnlockedTowers", data.UnlockedTowers);
    visitor.Member("FreeCashSteps", data.FreeCashSteps);
    visitor.Member("FreeCashCountdown", data.FreeCashCountdown);
    visitor.Member("PrestigeLevel", data.PrestigeLevel, NonNegative{});
}

// ---- Writing.

Json ToJson(double value) { return value; }
Json ToJson(int value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(const std::string& value) { return value; }

// A float goes out with its own shortest digits, 0.4 rather than 0.4000000059604645; they read
// back as the same float.
Json ToJson(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return ParseInvariantDouble(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)))
        .value_or(static_cast<double>(value));
}

Json ToJson(const DrawData& value);

template <class T>
Json ToJson(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& value : values) {
        array.push_back(ToJson(value));
    }
    return array;
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json::array();
}

class ObjectWriter {
public:
    template <class T, class Valid = Anything>
    void Member(const char* name, const T& value, Valid /*valid*/ = {}) {
        m_object[name] = ToJson(value);
    }
    template <class Body>
    void Group(const char* name, Body body) {
        ObjectWriter group;
        body(group);
        m_object[name] = std::move(group.m_object);
    }
    Json Take() { return std::move(m_object); }

private:
    Json m_object = Json::object();
};

Json ToJson(const DrawData& value) {
    ObjectWriter writer;
    VisitDrawData(value, writer);
    return writer.Take();
}

// ---- Reading.

bool Take(const Json& json, double& value) {
    if (!json.is_number()) {
        return false;
    }
    value = json.get<double>();
    return std::isfinite(value);
}

bool Take(const Json& json, float& value) {
    double wide = 0;
    if (!Take(json, wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
        return false;
    }
    value = static_cast<float>(wide);
    return true;
}

bool Take(const Json& json, int& value) {
    if (!json.is_number_integer()) {
        return false;
    }
    constexpr int Min = std::numeric_limits<int>::min();
    constexpr int Max = std::numeric_limits<int>::max();
    // The parser keeps every non-negative integer unsigned, so that is the branch to range-check.
    const bool inRange = json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(Max)
                                                   : json.get<std::int64_t>() >= Min;
    if (!inRange) {
        return false;
    }
    value = json.get<int>();
    return true;
}

bool Take(const Json& json, bool& value) {
    if (!json.is_boolean()) {
        return false;
    }
    value = json.get<bool>();
    return true;
}

bool Take(const Json& json, std::string& value) {
    if (!json.is_string()) {
        return false;
    }
    value = json.get<std::string>();
    return true;
}

bool Take(const Json& json, DrawData& value);

template <class T>
bool Take(const Json& json, std::vector<T>& values) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<T> taken(json.size());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (!Take(json[i], taken[i])) {
            return false;
        }
    }
    values = std::move(taken);
    return true;
}

class ObjectReader {
public:
    ObjectReader(const Json& object, std::string path) : m_object(object), m_path(std::move(path)) {}

    template <class T, class Valid = Anything>
    void Member(const char* name, T& field, Valid valid = {}) {
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            return;
        }
        T value{};
        if (Take(*found, value) && valid(value)) {
            field = std::move(value);
        } else {
            Report(name);
        }
    }
    template <class T, class Valid = Anything>
    void Member(const char* name, std::optional<T>& field, Valid valid = {}) {
        T value{};
        bool present = false;
        Member(name, value, [&](const T& taken) { return present = valid(taken); });
        if (present) {
            field = std::move(value);
        }
    }
    template <class Body>
    void Group(const char* name, Body body) {
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            return;
        }
        if (!found->is_object()) {
            Report(name);
            return;
        }
        ObjectReader group(*found, m_path + name + ".");
        body(group);
        m_failures += group.m_failures;
    }
    bool AllTaken() const { return m_failures == 0; }

private:
    void Report(const char* name) {
        ++m_failures;
        engine::Log::Error("SaveData - " + m_path + name + " is not valid, it is ignored");
    }

    const Json& m_object;
    std::string m_path;
    int m_failures = 0;
};

// An entry with a broken member makes its whole list unreadable: a draw list with a hole would
// draw wrongly.
bool Take(const Json& json, DrawData& value) {
    if (!json.is_object()) {
        return false;
    }
    ObjectReader reader(json, "DrawData.");
    DrawData taken;
    VisitDrawData(taken, reader);
    value = taken;
    return reader.AllTaken();
}

} // namespace

std::string ToText(const SaveData& data) {
    ObjectWriter writer;
    VisitMembers(data, writer);
    return writer.Take().dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Read(std::string_view text, SaveData& data) {
    Json object;
    try {
        object = Json::parse(text);
    } catch (const Json::exception& error) {
        throw SaveFormatException(error.what());
    }
    if (!object.is_object()) {
        throw SaveFormatException("the save is not a JSON object");
    }
    ObjectReader reader(object, "");
    VisitMembers(data, reader);
}

} // namespace bridgehold::SaveFile

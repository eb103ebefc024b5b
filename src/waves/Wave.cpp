#include "src/waves/Wave.h"

#include "src/enemies/EnemiesRepo.h"
#include "src/enemies/EnemyCreator.h"
#include "src/foundation/content/ContentExceptions.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/waves/WavesManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace bridgehold {
namespace {

// Sums are kept in 32 bits as the content expects, but a signed overflow would be undefined, so
// the arithmetic is done unsigned and wraps the way the 32-bit result would.
std::int32_t WrappingAdd(std::int32_t sum, std::int64_t term) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(term));
}

std::vector<EnemiesGroup> ReadGroups(std::string_view rowName, const std::string& text) {
    std::vector<EnemiesGroup> groups;
    try {
        for (const nlohmann::json& group : nlohmann::json::parse(text)) {
            groups.push_back({group.at("Id").get<int>(), group.at("Num").get<int>()});
        }
    } catch (const nlohmann::json::exception& error) {
        throw WrongDataTypeException("Waves row \"" + std::string(rowName) + "\": numberOfEnemies is not a list of {Id, Num}: " +
                                     error.what());
    }
    return groups;
}

} // namespace

Wave::Wave(std::string_view rowName) {
    const ContentImportManager& content = ContentImportManager::Instance();
    const std::string_view table = WavesManager::TableName;
    Id = content.GetDataInt(table, rowName, "id");
    IdPrestige = content.GetDataInt(table, rowName, "idPrestige");
    // Premium is unsigned: a negative prize would wrap into a fortune, and it means "nothing".
    WinPrize = bridgehold::Premium(std::max(0, content.GetDataInt(table, rowName, "winPrize")));
    TimeDuration = content.GetDataFloat(table, rowName, "durationTime");
    RespectTheOrder = content.GetDataInt(table, rowName, "respectTheOrder") != 0;
    EnemiesGroups = ReadGroups(rowName, content.GetDataString(table, rowName, "numberOfEnemies").value_or(""));
}

int Wave::GetSumOfEnemies() const {
    std::int32_t sum = 0;
    for (const EnemiesGroup& group : EnemiesGroups) {
        sum = WrappingAdd(sum, group.Num);
    }
    return sum;
}

int Wave::GetHpSum() const {
    std::int32_t sum = 0;
    for (const EnemiesGroup& group : EnemiesGroups) {
        const std::int64_t health = EnemiesRepo::Instance()[group.Id].Health();
        sum = WrappingAdd(sum, static_cast<std::int64_t>(group.Num) * health);
    }
    return sum;
}

float Wave::GetFrequency() const {
    // Floats are IEEE here, so a zero duration gives an infinite frequency, not a fault.
    static_assert(std::numeric_limits<float>::is_iec559);
    return static_cast<float>(GetSumOfEnemies()) / TimeDuration;
}

} // namespace bridgehold

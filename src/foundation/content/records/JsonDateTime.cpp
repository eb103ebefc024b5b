#include "src/foundation/content/records/JsonDateTime.h"

#include "src/foundation/content/records/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace bridgehold {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

constexpr std::int64_t TicksAtUnixEpoch = 116444736000000000;
// A nanosecond system clock reaches only about 292 years either side of 1970. Moments further
// out are refused rather than converted, since the conversion would overflow.
constexpr std::int64_t ReachableTicks = 90000000000000000;

} // namespace

JsonDateTime JsonDateTime::FromDateTime(DateTime moment) {
    return JsonDateTime{std::chrono::floor<Ticks>(moment.time_since_epoch()).count() + TicksAtUnixEpoch};
}

std::optional<JsonDateTime> JsonDateTime::FromJsonText(std::string_view text) {
    // The moment's object has one level; deeper text is refused before the parser sees it.
    if (NestsDeeperThan(text, 1)) {
        return std::nullopt;
    }
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object() || !object.contains("Value") || !object["Value"].is_number_integer()) {
        return std::nullopt;
    }
    const nlohmann::json& value = object["Value"];
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    const std::int64_t ticks = value.get<std::int64_t>();
    if (ticks < TicksAtUnixEpoch - ReachableTicks || ticks > TicksAtUnixEpoch + ReachableTicks) {
        return std::nullopt;
    }
    return JsonDateTime{ticks};
}

JsonDateTime::DateTime JsonDateTime::ToDateTime() const {
    return DateTime(std::chrono::floor<DateTime::duration>(Ticks(Value - TicksAtUnixEpoch)));
}

std::string JsonDateTime::ToJsonText() const {
    return nlohmann::json{{"Value", Value}}.dump();
}

} // namespace bridgehold

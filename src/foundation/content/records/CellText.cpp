/*
 * Turns a parsed JSON cell into the text that typed reads parse and row lookups compare.
 */
#include "src/foundation/content/records/CellText.h"

#include "src/foundation/content/records/InvariantNumber.h"

namespace bridgehold {

std::optional<std::string> CellText(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
        return std::nullopt;
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? "True" : "False";
    // ParseCell keeps a Number as a double, which dump() would write as "3.0"; this gives "3",
    // which an integer read can parse.
    case nlohmann::json::value_t::number_float:
        return PlainDecimalText(value.get<double>());
    default:
        // Whole numbers of JSON cells, objects and arrays.
        return value.dump();
    }
}

} // namespace bridgehold

#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace bridgehold {

// A cell value's text form, as the typed reads parse it: numbers in their plain decimal form
// ("5", "2.5"), booleans as "True"/"False", text as it is, JSON values as JSON; none for null.
std::optional<std::string> CellText(const nlohmann::json& value);

} // namespace bridgehold

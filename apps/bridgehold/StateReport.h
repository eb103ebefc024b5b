#pragma once
#include <nlohmann/json_fwd.hpp>

namespace bridgehold {

// The game's observable state for the automation protocol's "state" command. Only what exists
// is reported; each part of the game adds its fields here as it is built.
nlohmann::ordered_json BuildStateReport();

} // namespace bridgehold

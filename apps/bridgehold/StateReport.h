#pragma once
#include <nlohmann/json_fwd.hpp>

namespace bridgehold {

// The game's observable state for the automation protocol's "state" command. Only what exists
// is reported; each part of the game adds its fields here as it is built.
nlohmann::ordered_json BuildStateReport();
// Adds the state's "wave" and living "enemies" to `report`: all the "wave" command answers, light
// enough for a script to follow a wave's count in every frame.
void ReportWave(nlohmann::ordered_json& report);

} // namespace bridgehold

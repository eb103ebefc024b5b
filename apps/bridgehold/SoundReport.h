#pragma once
#include <nlohmann/json.hpp>

namespace bridgehold {

// The state's `settings`: the player's five settings as the game holds them now.
void ReportSettings(nlohmann::ordered_json& state);
// The state's `audio`: every sound source that can sound now (its object is shown) with its
// volume, and, while the backend records (headless runs), the voices it is playing with the
// volumes they play at.
void ReportAudio(nlohmann::ordered_json& state);

} // namespace bridgehold

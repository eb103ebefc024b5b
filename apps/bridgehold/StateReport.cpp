#include "apps/bridgehold/StateReport.h"

#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

namespace bridgehold {

nlohmann::ordered_json BuildStateReport() {
    nlohmann::ordered_json state;
    state["frame"] = engine::Time::FrameCount();
    // Nothing can stop game time yet.
    state["timeStopped"] = false;
    return state;
}

} // namespace bridgehold

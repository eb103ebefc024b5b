#include "apps/bridgehold/StateReport.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "src/foundation/currency/ResourceManager.h"

#include <nlohmann/json.hpp>

namespace bridgehold {

nlohmann::ordered_json BuildStateReport() {
    auto& scenes = engine::Engine::Current().Scenes();
    nlohmann::ordered_json state;
    state["frame"] = engine::Time::FrameCount();
    state["scenes"] = scenes.OpenSceneNames();
    const engine::Scene* active = scenes.ActiveScene();
    state["activeScene"] = active != nullptr ? nlohmann::ordered_json(active->Name()) : nlohmann::ordered_json();
    // Nothing can stop game time yet.
    state["timeStopped"] = false;
    if (const ResourceManager* wallet = ResourceManager::Instance()) {
        state["gold"] = wallet->Gold().Value();
        state["premium"] = wallet->Premium().Value();
    }
    return state;
}

} // namespace bridgehold

#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <cstdint>

namespace engine {
class SceneObject;
}

namespace bridgehold {

class InputManager;

// Swaps automatic targeting for the player's aim while a finger holds the battlefield, and shows
// the crosshair on the enemy the towers were handed.
class TargetingManager : public SceneSingleton<TargetingManager> {
public:
    // The crosshair rises this much faster per second for as long as it marks the same enemy.
    static constexpr float CrosshairCatchUpRate = 4.0f;

    // Scene set-up: the crosshair object, hidden except while it marks a manual target.
    void SetCrosshair(engine::Ref<engine::SceneObject> crosshair) { m_crosshair = std::move(crosshair); }

    bool IsManualTargeting() const { return m_manualTargeting; }

    // The input manager's ManualTargetingEnabled handler: a finger went down on the targetable area.
    void EnableManualTargeting();
    void DisableManualTargeting();

protected:
    engine::Task OnStart() override;

private:
    // Runs every frame while aiming, until no finger touches the screen or aiming is blocked.
    engine::Task Aim();
    void HideCrosshair();
    // Shots are felt while the player aims; the vibrations hear of it from here.
    static void TellVibrations(bool aiming);

    engine::Ref<engine::SceneObject> m_crosshair;
    bool m_manualTargeting = false;
    engine::TaskHandle m_aiming;
    engine::Subscription m_inputSubscription;
};

} // namespace bridgehold

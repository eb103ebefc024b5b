/*
 * Switches combat between automatic and manual targeting and moves the crosshair while the player
 * aims. The input manager's event leads to EnableManualTargeting, which starts Aim unless it is
 * already running. That task checks the fingers and the aiming permission every frame and calls
 * DisableManualTargeting itself once either is gone, so the end of a touch is found by polling and
 * not by an event.
 */
#include "src/interaction/TargetingManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/interaction/InputManager.h"
#include "src/vibration/VibrationManager.h"

#include <glm/common.hpp>

#include <algorithm>

namespace bridgehold {
namespace {

// Both systems are set from one flag, so after a call exactly one of them is enabled.
void SwitchTargeting(bool manual) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    world.GetSystem<ManualTargetingSystem>().SetEnabled(manual);
    world.GetSystem<AutoTargetingSystem>().SetEnabled(!manual);
}

// Counts every finger on the screen, not just the one that began the aim, so aiming goes on while
// another finger stays down.
bool AnyFingerDown() { return engine::Input::HasCurrent() && !engine::Input::Current().Fingers().empty(); }

} // namespace

engine::Task TargetingManager::OnStart() {
    if (InputManager* input = InputManager::Instance()) {
        m_inputSubscription = input->ManualTargetingEnabled.Subscribe([this] { EnableManualTargeting(); });
    }
    // Gives a known state before the first aim: automatic targeting on, crosshair hidden,
    // vibrations told that nobody aims.
    DisableManualTargeting();
    co_await engine::NextFrame();
}

void TargetingManager::EnableManualTargeting() {
    m_manualTargeting = true;
    TellVibrations(true);
    SwitchTargeting(true);
    // A second finger going down while the first still aims keeps the running aim: two aims would
    // each move the crosshair and each end manual targeting.
    if (m_aiming.IsDone()) {
        m_aiming = StartTask(Aim());
    }
}

void TargetingManager::DisableManualTargeting() {
    SwitchTargeting(false);
    HideCrosshair();
    m_manualTargeting = false;
    TellVibrations(false);
}

void TargetingManager::TellVibrations(bool aiming) {
    if (VibrationManager* vibrations = VibrationManager::Instance()) {
        vibrations->SetManualAiming(aiming);
    }
}

void TargetingManager::HideCrosshair() {
    if (engine::SceneObject* crosshair = m_crosshair.Get()) {
        crosshair->SetActive(false);
    }
}

engine::Task TargetingManager::Aim() {
    float progress = 0;
    engine::ecs::Entity shown = engine::ecs::Entity::Null();
    for (;;) {
        if (!AnyFingerDown() || !BlockAccessManager::Instance().CanAim()) {
            DisableManualTargeting();
            co_return;
        }
        engine::ecs::World& world = CombatWorld::GetWorld();
        const ManualTargetingSystem& system = world.GetSystem<ManualTargetingSystem>();
        // Null when nothing is targeted or the target has no Position; both end in the last
        // branch, which hides the crosshair.
        const Position* enemy = system.IsTargeted() ? world.TryGet<Position>(system.TargetEntity()) : nullptr;
        engine::SceneObject* crosshair = m_crosshair.Get();
        if (enemy != nullptr && crosshair != nullptr && crosshair->ActiveSelf()) {
            // Gliding after a moving target, faster the longer the same enemy stays marked.
            progress = system.TargetEntity() == shown ? progress + CrosshairCatchUpRate * engine::Time::DeltaTime() : 0.0f;
            shown = system.TargetEntity();
            engine::Transform& transform = crosshair->GetTransform();
            // progress is the share of the remaining way covered in this frame. At 0.1 s a frame
            // it runs 0.4, 0.8, 1.2, and the clamp holds the last at 1, so after a quarter of a
            // second on one enemy the crosshair sits right on it. A change of enemy restarts at 0,
            // which leaves the crosshair in place for that frame.
            transform.SetPosition(glm::mix(transform.Position(), enemy->Value, std::clamp(progress, 0.0f, 1.0f)));
        } else if (enemy != nullptr && crosshair != nullptr) {
            // A hidden crosshair appears on the enemy at once instead of gliding in from where it
            // was last left.
            crosshair->SetActive(true);
            crosshair->GetTransform().SetPosition(enemy->Value);
            progress = 0;
            shown = system.TargetEntity();
        } else {
            HideCrosshair();
            progress = 0;
            shown = engine::ecs::Entity::Null();
        }
        co_await engine::NextFrame();
    }
}

} // namespace bridgehold

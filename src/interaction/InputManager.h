#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/flow/InteractionModes.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/interaction/InputAction.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
struct Finger;
}

namespace bridgehold {

class TowerDragAndDrop;

// Turns touches on the battlefield into game actions: a finger going down on a tower picks it up,
// one going down on the targetable area starts manual aiming. It also holds the two interaction
// modes, repair and grid upgrade, in which no finger picks a tower up or starts aiming; in repair
// mode a tap on a tower repairs it, in the others a tap on the drone collects it.
// A finger over the interface belongs to the interface and never reaches the battlefield.
class InputManager : public SceneSingleton<InputManager>, public InteractionModes {
public:
    using SceneSingleton<InputManager>::Instance;
    using SceneSingleton<InputManager>::Initialized;
    using SceneSingleton<InputManager>::WaitUntillInitialized;

    static constexpr std::string_view QteDroneTag = "Drone";

    // Raised with true when repair mode is switched on, with false when it is switched off.
    engine::Event<bool> RepairModeEnabled;
    // A finger started manual aiming.
    engine::Event<> ManualTargetingEnabled;

    // Scene set-up: the layers tower colliders lie on.
    void SetTowerLayerMask(std::uint32_t mask) { m_towerLayerMask = mask; }
    // Scene set-up: the hand a finger on a tower picks it up with.
    void SetDragAndDrop(engine::Ref<TowerDragAndDrop> dragAndDrop) { m_dragAndDrop = std::move(dragAndDrop); }

    void EnableRepairMode() override;
    void DisableRepairMode() override;
    void EnableUpgradeMode() override { m_isUpgradeMode = true; }
    void DisableUpgradeMode() override { m_isUpgradeMode = false; }
    bool IsInRepairMode() const { return m_isRepairMode; }
    bool IsInUpgradeMode() const { return m_isUpgradeMode; }

    InputAction CurrentInputAction() const { return m_currentInputAction; }

protected:
    // Stands for the interaction modes below this library.
    void OnAwake() override { InteractionModes::Register(*this); }
    engine::Task OnStart() override;

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void OnFingerTap(const engine::Finger& finger);
    // The repair labels follow the towers' health while repair mode is on.
    void Update() override;
    void Follow(const engine::Finger& finger, InputAction action);

    engine::Ref<TowerDragAndDrop> m_dragAndDrop;
    std::uint32_t m_towerLayerMask = 0;
    InputAction m_currentInputAction = InputAction::None;
    std::optional<int> m_currentfinger;
    bool m_isRepairMode = false;
    bool m_isUpgradeMode = false;

    engine::Subscription m_downSubscription;
    engine::Subscription m_upSubscription;
    engine::Subscription m_tapSubscription;
};

} // namespace bridgehold

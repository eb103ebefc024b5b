/*
 * Routes finger events to tower dragging, manual aiming, tower repair or the drone. OnStart
 * subscribes the three handlers; the down and tap handlers cast a ray from the finger into the
 * scene and choose by layer, tag or component what to do with the object hit. The followed finger
 * and its action are set together in Follow and cleared together in OnFingerUp, while the mode
 * flags decide which branches a touch may take.
 */
#include "src/interaction/InputManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/drag/TowerDragAndDrop.h"
#include "src/drone/QTEDroneController.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/combat/targeting/TargetableArea.h"
#include "src/interaction/RepairModeView.h"
#include "src/repair/TowerRepairManager.h"
#include "src/towers/Tower.h"

namespace bridgehold {
namespace {

// What the finger points at on the battlefield, through the main camera.
std::optional<engine::RaycastHit> CastFinger(const engine::Finger& finger) {
    const engine::Camera* camera = CameraManager::LiveMainCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return engine::Physics::Raycast(camera->ScreenPointToRay(finger.screenPosition));
}

} // namespace

engine::Task InputManager::OnStart() {
    // With no current input nothing is subscribed, and this method does not try again later.
    if (engine::Input::HasCurrent()) {
        engine::Input& input = engine::Input::Current();
        m_downSubscription = input.OnFingerDown().Subscribe([this](const engine::Finger& finger) { OnFingerDown(finger); });
        m_upSubscription = input.OnFingerUp().Subscribe([this](const engine::Finger& finger) { OnFingerUp(finger); });
        m_tapSubscription = input.OnFingerTap().Subscribe([this](const engine::Finger& finger) { OnFingerTap(finger); });
    }
    co_await engine::NextFrame();
}

void InputManager::EnableRepairMode() {
    // The flag changes before the event is raised, so a listener that asks IsInRepairMode gets the
    // new answer. DisableRepairMode keeps the same order.
    m_isRepairMode = true;
    RepairModeEnabled.Invoke(true);
}

void InputManager::DisableRepairMode() {
    m_isRepairMode = false;
    RepairModeEnabled.Invoke(false);
}

void InputManager::Follow(const engine::Finger& finger, InputAction action) {
    m_currentfinger = finger.index;
    m_currentInputAction = action;
}

void InputManager::OnFingerDown(const engine::Finger& finger) {
    if (finger.startedOverUi || m_isRepairMode || m_isUpgradeMode) {
        return;
    }
    const std::optional<engine::RaycastHit> hit = CastFinger(finger);
    const engine::SceneObject* object = hit ? hit->Object() : nullptr;
    if (object == nullptr) {
        return;
    }
    const BlockAccessManager& access = BlockAccessManager::Instance();
    // The shift brings the bit of the object's layer down to bit 0. With a mask of 256, layer 8
    // gives 1 and passes, while layer 7 gives 2, whose lowest bit is 0. A touch that fails any
    // part of this test still gets the tag test below.
    if ((m_towerLayerMask >> object->Layer() & 1u) != 0 && m_currentInputAction == InputAction::None &&
        access.CanDragTowers()) {
        Follow(finger, InputAction::TowerDrag);
        if (TowerDragAndDrop* dragAndDrop = m_dragAndDrop.Get()) {
            dragAndDrop->PickUp(*hit);
        }
    } else if (object->CompareTag(TargetableAreaTag) && access.CanAim()) {
        // A second finger may start aiming while another one drags; it is then the one followed.
        Follow(finger, InputAction::ManualTargeting);
        // Follow has run by now, so a listener that reads CurrentInputAction sees ManualTargeting.
        ManualTargetingEnabled.Invoke();
    }
}

void InputManager::OnFingerTap(const engine::Finger& finger) {
    if (finger.startedOverUi) {
        return;
    }
    const std::optional<engine::RaycastHit> hit = CastFinger(finger);
    engine::SceneObject* object = hit ? hit->Object() : nullptr;
    if (object == nullptr) {
        return;
    }
    // In repair mode a tap ends in this block whether or not a tower was repaired, so it cannot
    // reach the drone below.
    if (m_isRepairMode) {
        Tower* tower = object->GetComponent<Tower>();
        TowerRepairManager* repairs = TowerRepairManager::Instance();
        if ((m_towerLayerMask >> object->Layer() & 1u) != 0 && tower != nullptr && repairs != nullptr &&
            BlockAccessManager::Instance().CanRepairtowers()) {
            repairs->RepairTower(*tower);
        }
        return;
    }
    QTEDroneController* drone = object->CompareTag(QteDroneTag) ? object->GetComponent<QTEDroneController>() : nullptr;
    if (drone != nullptr && BlockAccessManager::Instance().CanClickQuickTimeEvent()) {
        drone->DroneClicked();
    }
}

void InputManager::Update() {
    const RepairModeView* repairMode = RepairModeView::Current();
    GridUpgradeManager* grid = GridUpgradeManager::Instance();
    if (repairMode != nullptr && repairMode->isRepairModeActive && grid != nullptr) {
        grid->ShowRepairLabels();
    }
}

void InputManager::OnFingerUp(const engine::Finger& finger) {
    // Only the followed finger ends the action. If finger 0 drags and finger 1 then starts aiming,
    // m_currentfinger is 1: lifting 0 changes nothing, lifting 1 resets both fields. An empty
    // optional equals no index, so without a followed finger this does nothing.
    if (m_currentfinger == finger.index) {
        m_currentfinger.reset();
        m_currentInputAction = InputAction::None;
    }
}

} // namespace bridgehold

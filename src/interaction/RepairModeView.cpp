/*
 * Takes the game into repair mode and back out. BindWhenReady puts off binding the button until
 * the input and camera managers exist. OnActivate and OnDeactivate then mirror each other across
 * input, camera, labels, button and hint, and skip a manager that is absent.
 */
#include "src/interaction/RepairModeView.h"

#include "engine/core/SceneObject.h"
#include "src/camera/CameraManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {

RepairModeView* RepairModeView::Current() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    // Null without a reference manager, and also when its repair panel is not a RepairModeView.
    return references != nullptr ? dynamic_cast<RepairModeView*>(references->RepairMode()) : nullptr;
}

void RepairModeView::Start() {
    StartTask(BindWhenReady());
}

engine::Task RepairModeView::BindWhenReady() {
    co_await InputManager::WaitUntillInitialized();
    co_await CameraManager::WaitUntillInitialized();
    BindButton();
}

void RepairModeView::OnActivate() {
    isRepairModeActive = true;
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        // The upgrade panel closes before anything is switched on, so whatever its closing changes
        // cannot undo the repair settings made below.
        if (IPanelView* grid = references->GridUpgradeMode()) {
            grid->Close();
        }
    }
    if (InputManager* input = InputManager::Instance()) {
        input->EnableRepairMode();
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->MoveTo(CameraMode::RepairMode);
    }
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->ShowRepairLabels();
    }
    ShowState(true, RepairText);
    HideOtherModeButton();
    ShowHint(true);
}

void RepairModeView::OnDeactivate() {
    if (InputManager* input = InputManager::Instance()) {
        input->DisableRepairMode();
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->MoveTo(CameraMode::Main);
    }
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->HideRepairLabels();
    }
    ShowOtherModeButton();
    ShowState(false, RepairText);
    ShowHint(false);
    // InputManager::Update shows the labels in every frame in which this is true; left set, it
    // would bring back the labels just hidden.
    isRepairModeActive = false;
}

void RepairModeView::ShowHint(bool shown) {
    if (engine::SceneObject* hint = m_hint.Get()) {
        hint->SetActive(shown);
    }
}

} // namespace bridgehold

/*
 * Switches the game into and out of the mode in which cells are upgraded, and holds the number of
 * levels a tap buys. Start waits for the managers before binding any input. OnActivate and
 * OnDeactivate mirror each other over the camera, labels, input, gold subscription, selector and
 * overlay, so a step added to one usually needs its counterpart in the other. Both share
 * m_selectorSlide, which holds the one slide in progress.
 */
#include "src/grid/GridUpgradeModeView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "src/camera/CameraManager.h"
#include "src/camera/CameraSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/flow/InteractionModes.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold {

GridUpgradeModeView* GridUpgradeModeView::Current() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    // The registry hands out a general type, so the cast also gives null when another kind of view
    // is registered there.
    return references != nullptr ? dynamic_cast<GridUpgradeModeView*>(references->GridUpgradeMode()) : nullptr;
}

int GridUpgradeModeView::CurrentMultiplier() {
    const GridUpgradeModeView* mode = Current();
    return mode != nullptr ? mode->MultiplyValue : Multipliers[0];
}

void GridUpgradeModeView::Start() {
    StartTask(BindWhenReady());
}

engine::Task GridUpgradeModeView::BindWhenReady() {
    // Nothing is bound until all three managers exist; a press before that would find them null
    // and skip the camera, input or label step.
    co_await InteractionModes::WaitUntillInitialized();
    co_await CameraManager::WaitUntillInitialized();
    co_await GridUpgradeManager::WaitUntillInitialized();
    BindButton();
    // Stops at the shorter of the two lists: a fifth toggle would have no multiplier and stays
    // unbound, and a missing one is simply not offered.
    for (std::size_t j = 0; j < m_toggles.size() && j < Multipliers.size(); ++j) {
        if (engine::Toggle* toggle = m_toggles[j].Get()) {
            Keep(toggle->OnValueChanged().Subscribe([this, j](bool) { OnToggleChanged(static_cast<int>(j)); }));
        }
    }
}

void GridUpgradeModeView::OnToggleChanged(int toggle) {
    MultiplyValue = Multipliers[static_cast<std::size_t>(toggle)];
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->UpdateGridsView();
    }
}

void GridUpgradeModeView::FollowGold(bool follow) {
    ResourceManager* wallet = ResourceManager::Instance();
    if (wallet == nullptr) {
        return;
    }
    // Cancelling first means that following twice still leaves one subscription, not two refreshes
    // per change.
    m_goldSubscription.Cancel();
    if (follow) {
        m_goldSubscription = wallet->OnResourceChange.Subscribe([](Currency currency) {
            // The grid is looked up at each event and nothing is captured, so the handler holds no
            // pointer that could go stale.
            GridUpgradeManager* grid = GridUpgradeManager::Instance();
            if (currency == Currency::Gold && grid != nullptr) {
                grid->UpdateGridsView();
            }
        });
    }
}

void GridUpgradeModeView::OnActivate() {
    if (BounceNotification* notification = Notification()) {
        notification->StopBouncing();
    }
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        // The repair mode is closed before this mode sets anything up, so whatever its closing
        // changes comes before the steps below.
        if (IPanelView* repair = references->RepairMode()) {
            repair->Close();
        }
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->MoveTo(CameraMode::GridMode);
        if (CameraSettings* settings = cameras->Settings()) {
            settings->HideNotNecessary();
        }
    }
    GridUpgradeManager* grid = GridUpgradeManager::Instance();
    if (grid != nullptr) {
        grid->ShowUpgradeLabels();
    }
    if (InteractionModes* input = InteractionModes::Instance()) {
        input->EnableUpgradeMode();
    }
    if (grid != nullptr) {
        // Gold is not followed while the mode is closed, so the labels are brought up to date once
        // here; the subscription after it only reports later changes.
        grid->UpdateGridsView();
    }
    FollowGold(true);

    ShowState(true, UpgradeText);
    HideOtherModeButton();
    if (engine::RectTransform* selector = m_togglePanel.Get()) {
        selector->Object().SetActive(true);
        // A hiding slide may still be running if the mode is reopened within its 0.31 seconds, and
        // its completion would deactivate the selector just shown.
        m_selectorSlide.Kill();
        m_selectorSlide = engine::TweenAnchoredY(*selector, SelectorShownY, SelectorSeconds).OnComplete([] {
            if (GridUpgradeManager* live = GridUpgradeManager::Instance()) {
                live->UpdateUpgrades(true);
            }
        });
    }
    if (engine::SceneObject* overlay = m_blendOverlay.Get()) {
        overlay->SetActive(true);
    }
}

void GridUpgradeModeView::OnDeactivate() {
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->MoveTo(CameraMode::Main);
        if (CameraSettings* settings = cameras->Settings()) {
            settings->ShowNotNecessary();
        }
    }
    if (GridUpgradeManager* grid = GridUpgradeManager::Instance()) {
        grid->HideUpgradeLabels();
    }
    if (InteractionModes* input = InteractionModes::Instance()) {
        input->DisableUpgradeMode();
    }
    FollowGold(false);

    ShowOtherModeButton();
    if (engine::RectTransform* selector = m_togglePanel.Get()) {
        m_selectorSlide.Kill();
        // The selector stays active until the slide ends, or it would vanish instead of moving
        // out. The callback holds a Ref and checks it, since the object may be gone by then.
        m_selectorSlide = engine::TweenAnchoredY(*selector, SelectorHiddenY, SelectorSeconds)
                              .OnComplete([object = selector->Object().GetRef()] {
                                  if (engine::SceneObject* hidden = object.Get()) {
                                      hidden->SetActive(false);
                                  }
                              });
    }
    ShowState(false, UpgradeText);
    if (engine::SceneObject* overlay = m_blendOverlay.Get()) {
        overlay->SetActive(false);
    }
}

void GridUpgradeModeView::OnDestroy() {
    // The slide and the subscription end before the base class cleans up, so neither acts on a
    // view that is being destroyed.
    m_selectorSlide.Kill();
    FollowGold(false);
    ToggleModeButtonView::OnDestroy();
}

} // namespace bridgehold

/*
 * Opens the game's windows and modes for the tutorial and tells whether they are open. Panel maps
 * each window type to its view in the global reference manager. IsOpen asks the input manager
 * about the two modes and the view about the rest, and Open builds on both to activate what is
 * still closed.
 */
#include "src/tutorial/TutorialWindows.h"

#include "src/economy/PremiumShopView.h"
#include "src/interaction/InputManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/ToggleModeButtonView.h"
#include "src/prestige/PrestigePanelView.h"
#include "src/shop/ShopView.h"

namespace bridgehold {
namespace {

// Null without a reference manager or for a value outside the enum; callers treat that as a window
// that is closed and cannot be opened.
IPanelView* Panel(UiWindowType window) {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (references == nullptr) {
        return nullptr;
    }
    switch (window) {
    case UiWindowType::Shop: return references->Shop();
    case UiWindowType::PremiumShop: return references->PremiumShop();
    case UiWindowType::PrestigePanel: return references->Prestige();
    case UiWindowType::GridUpgrade: return references->GridUpgradeMode();
    case UiWindowType::RepairMode: return references->RepairMode();
    }
    return nullptr;
}

} // namespace

bool TutorialWindows::IsOpen(UiWindowType window) {
    // The modes are the input manager's: a mode switched on without its button still counts.
    if (const InputManager* input = InputManager::Instance();
        input != nullptr && (window == UiWindowType::GridUpgrade || window == UiWindowType::RepairMode)) {
        return window == UiWindowType::GridUpgrade ? input->IsInUpgradeMode() : input->IsInRepairMode();
    }
    const IPanelView* panel = Panel(window);
    return panel != nullptr && panel->IsOpen();
}

void TutorialWindows::Open(UiWindowType window) {
    IPanelView* panel = Panel(window);
    // Keeps Open from activating something already on, including a mode that was switched on
    // without its button.
    if (panel == nullptr || IsOpen(window)) {
        return;
    }
    switch (window) {
    case UiWindowType::Shop:
        // The activators belong to the concrete views, hence the cast; a view of another class is
        // left alone.
        if (auto* shop = dynamic_cast<ShopView*>(panel)) {
            shop->ShopActivator(0);
        }
        break;
    case UiWindowType::PremiumShop:
        if (auto* premiumShop = dynamic_cast<PremiumShopView*>(panel)) {
            premiumShop->PremiumShopActivator();
        }
        break;
    case UiWindowType::PrestigePanel:
        if (auto* prestige = dynamic_cast<PrestigePanelView*>(panel)) {
            prestige->PrestigePanelActivator();
        }
        break;
    // Both modes share this branch because Panel has already picked the right button.
    case UiWindowType::GridUpgrade:
    case UiWindowType::RepairMode:
        if (auto* mode = dynamic_cast<ToggleModeButtonView*>(panel)) {
            mode->Activate();
        }
        break;
    }
}

} // namespace bridgehold

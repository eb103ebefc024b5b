/*
 * Moves the shared screen furniture aside for a window and back again. ClearForWindow is undone in
 * two steps, BringBarsBack and then RestoreBackdrop, so a window that calls the first needs both
 * others. Panels are looked up on each call, and a missing one is skipped without holding up the
 * rest.
 */
#include "src/economy/WindowShell.h"

#include "src/economy/OfflineScreenManagerUI.h"
#include "src/presentation/BlurBackgroundView.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/TopPanelView.h"

namespace bridgehold::WindowShell {

void ClearForWindow() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (references == nullptr) {
        return;
    }
    references->ShowMoneyPanel(false);
    if (BlurBackgroundView* blur = references->BlurBackground()) {
        blur->MoveIn();
    }
    if (TopPanelView* top = references->TopPanel()) {
        top->MoveOut();
    }
    if (BottomPanelView* bottom = references->BottomPanel()) {
        bottom->MoveOutWithButtons();
    }
}

void BringBarsBack() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (references == nullptr) {
        return;
    }
    if (TopPanelView* top = references->TopPanel()) {
        top->MoveIn();
    }
    if (BottomPanelView* bottom = references->BottomPanel()) {
        bottom->MoveInWithButtons();
    }
}

void RestoreBackdrop() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (references == nullptr) {
        return;
    }
    // The offline screen uses the same blur, so the blur leaves only when that screen is absent or
    // inactive.
    const OfflineScreenManagerUI* offline = references->OfflineScreen();
    if (BlurBackgroundView* blur = references->BlurBackground(); blur != nullptr && (offline == nullptr || !offline->IsActive())) {
        blur->MoveOut();
    }
    // The money panel returns even when the blur stays.
    references->ShowMoneyPanel(true);
}

} // namespace bridgehold::WindowShell

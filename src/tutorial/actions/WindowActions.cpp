/*
 * Opens a tutorial window or turns the shop to a page.
 */
#include "src/tutorial/actions/WindowActions.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/shop/ShopView.h"
#include "src/tutorial/TutorialWindows.h"

#include <stdexcept>

namespace bridgehold {

void OpenUiIfNotOpen::Step() {
    TutorialWindows::Open(m_window);
}

// The page is turned first, and the tab is set only if that succeeded, so a refused page leaves
// the tabs alone. A negative page becomes a huge index in the cast and fails the bounds check.
void ChangeShopPageAction::Step() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    ShopView* shop = references != nullptr ? references->Shop() : nullptr;
    if (shop == nullptr) {
        return;
    }
    try {
        shop->ShopActivator(m_page);
    } catch (const std::invalid_argument& error) {
        // A page number the shop rejects is logged, and the exception goes no further.
        engine::Log::Error(std::string("ChangeShopPageAction - ") + error.what());
        return;
    }
    // The page's tab shows it chosen, as the tab's own touch would.
    if (static_cast<std::size_t>(m_page) < shop->m_pages.size()) {
        if (engine::Toggle* tab = shop->m_pages[static_cast<std::size_t>(m_page)].ActivateButton.Get()) {
            tab->SetIsOn(true);
        }
    }
}

} // namespace bridgehold

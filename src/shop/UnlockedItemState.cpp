/*
 * Connects an item's buy button to TowerBuyManager and keeps its price label and dimming up to
 * date. The price is redrawn on ChangeView, after each click, when the shop window opens and when
 * the view is enabled. RefreshPrice does nothing until the managers and the costs are there, so
 * these triggers may come in any order.
 */
#include "src/shop/UnlockedItemState.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/shop/ShopView.h"
#include "src/shop/TowerBuyManager.h"

namespace bridgehold {
namespace {

ShopView* Shop() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    return references != nullptr ? references->Shop() : nullptr;
}

} // namespace

void UnlockedItemState::ChangeView() {
    const engine::Ref<UnlockedItemState> self = engine::RefTo(*this);
    if (engine::Button* button = m_buyButton.Get()) {
        // The locked look hides the same button.
        button->Object().SetActive(true);
        // ChangeView can run more than once on the same button; without this, an older handler
        // could stay and one click would buy two towers. It removes handlers added elsewhere as
        // well.
        button->OnClick().Clear();
        m_clickSubscription = button->OnClick().Subscribe([self] {
            UnlockedItemState* view = self.Get();
            TowerBuyManager* manager = TowerBuyManager::Instance();
            if (view == nullptr || manager == nullptr) {
                return;
            }
            manager->BuyTowerIfPossible(view->ItemId());
            // Needed after a success, which raises the next price and lowers the gold; after a
            // refusal it does no harm.
            view->RefreshPrice();
        });
    }
    // Drops the earlier window subscription first, so none is left over when there is no shop to
    // subscribe to.
    Unsubscribe();
    if (ShopView* shop = Shop()) {
        m_windowOpenSubscription = shop->OnWindowOpen.Subscribe([self] {
            if (UnlockedItemState* view = self.Get()) {
                view->RefreshPrice();
            }
        });
    }
    RefreshPrice();
}

void UnlockedItemState::OnEnable() { StartTask(RefreshWhenReady()); }

engine::Task UnlockedItemState::RefreshWhenReady() {
    // The view may be enabled before the costs are imported, when RefreshPrice would return
    // without drawing anything.
    co_await TowerBuyManager::WaitUntillInitialized();
    co_await engine::WaitUntil([] { return TowerBuyManager::Instance()->IsTowerBuyDataImported(); });
    RefreshPrice();
}

void UnlockedItemState::RefreshPrice() {
    const TowerBuyManager* manager = TowerBuyManager::Instance();
    const ResourceManager* wallet = ResourceManager::Instance();
    if (manager == nullptr || wallet == nullptr || !manager->IsTowerBuyDataImported()) {
        return;
    }
    const Gold price = manager->TowerCost(ItemId());
    if (engine::Text* label = m_priceText.Get()) {
        label->SetText(price.GetText());
    }
    if (engine::Image* image = m_buyButtonImage.Get()) {
        // Gold equal to the price is enough, as in BuyTowerIfPossible: at a price of 225, 224 gold
        // dims the button and 225 does not. A full grid does not dim it.
        glm::vec4 color{1, 1, 1, wallet->Gold() < price ? UnaffordableAlpha : 1.0f};
        image->SetColor(color);
    }
}

} // namespace bridgehold

/*
 * Fills in a locked cell's price and opening bonus, and passes a tap on to the cell's TryToBuy.
 * Without a cell or a wallet the texts stay as they were.
 */
#include "src/grid/GridLockedLabelView.h"

#include "engine/ui/Text.h"
#include "src/foundation/currency/NumberFormater.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridUpgradeRepo.h"

namespace bridgehold {

void GridLockedLabelView::TapAction() {
    if (GridCell* cell = Cell()) {
        cell->TryToBuy();
    }
}

void GridLockedLabelView::UpdateView(bool /*withFill*/) {
    GridCell* cell = Cell();
    const ResourceManager* wallet = ResourceManager::Instance();
    if (cell == nullptr || wallet == nullptr) {
        return;
    }
    const Gold cost = cell->UnlockCost();
    // A balance equal to the price counts as affordable.
    Affordable(cost <= wallet->Gold());
    if (engine::Text* text = m_baseEffectiveness.Get()) {
        const float effectiveness = GridUpgradeRepo::Instance().GetEffectiveness(cell->Index(), 0);
        // The effectiveness is a fraction: 0.25 is shown as +25%.
        text->SetText("+" + NumberFormater::GetTextN0(effectiveness * 100) + "%");
    }
    if (engine::Text* text = m_cost.Get()) {
        text->SetText(cost.GetText());
    }
}

} // namespace bridgehold

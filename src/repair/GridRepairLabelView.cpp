/*
 * Shows a damaged tower's health bar and full repair price. Activate and Deactivate switch this
 * component's own object while UpdateHealthView switches m_label, so IsShown needs both to be on.
 */
#include "src/repair/GridRepairLabelView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/repair/TowerRepairManager.h"
#include "src/towers/Tower.h"

namespace bridgehold {

void GridRepairLabelView::Activate() {
    Object().SetActive(true);
}

void GridRepairLabelView::Deactivate() {
    Object().SetActive(false);
}

bool GridRepairLabelView::IsShown() const {
    const engine::SceneObject* label = m_label.Get();
    return Object().ActiveInHierarchy() && label != nullptr && label->ActiveSelf();
}

void GridRepairLabelView::UpdateHealthView(const Tower& tower) {
    engine::SceneObject* label = m_label.Get();
    const TowerRepairManager* repairs = TowerRepairManager::Instance();
    if (label == nullptr || repairs == nullptr) {
        return;
    }
    const float health = tower.GetCurrentHealthPercent();
    // At full health the label goes off and the method returns, leaving the old bar and price in
    // place unseen.
    label->SetActive(health < 1);
    if (health >= 1) {
        return;
    }
    if (engine::Image* bar = m_healthBar.Get()) {
        bar->SetFillAmount(health);
    }
    if (engine::Text* price = m_price.Get()) {
        // Quoted up to fraction 1, the same call RepairTower uses for its full cost.
        price->SetText(repairs->RepairCost(tower, 1).GetText());
    }
}

} // namespace bridgehold

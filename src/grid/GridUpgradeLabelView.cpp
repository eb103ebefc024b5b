/*
 * Shows one cell's price, effectiveness, level and progress, and turns a tap into an upgrade
 * attempt. UpdateView reads the cell and the wallet afresh each time and fills whichever widgets
 * are present. With withFill it hands the level to SetFillAmount, which leaves the target and the
 * distance in members; AnimateFill rereads both every frame, so a new target redirects the running
 * animation.
 */
#include "src/grid/GridUpgradeLabelView.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/camera/FloatingTextSource.h"
#include "src/foundation/currency/NumberFormater.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridCell.h"
#include "src/grid/GridUpgradeRepo.h"

#include <cmath>

namespace bridgehold {
namespace {

std::string Percent(float fraction) {
    return "+" + NumberFormater::GetTextN0(fraction * 100) + "%";
}

} // namespace

void GridUpgradeLabelView::TapAction() {
    GridCell* cell = Cell();
    if (cell == nullptr) {
        return;
    }
    // Read before the upgrade, because only the difference is shown: from 0.25 to 0.5 floats up as
    // a gain of 25 percent.
    const float before = cell->Effectiveness();
    if (cell->TryToUpgrade()) {
        if (FloatingTextSource* gain = m_floatingTexts.Get()) {
            gain->Generate(Percent(cell->Effectiveness() - before));
        }
    }
}

void GridUpgradeLabelView::UpdateView(bool withFill) {
    GridCell* cell = Cell();
    const ResourceManager* wallet = ResourceManager::Instance();
    if (cell == nullptr || wallet == nullptr) {
        return;
    }
    const bool last = cell->AtLastLevel();
    const Gold cost = cell->UpgradeCost();
    Affordable(!last && cost <= wallet->Gold());
    if (engine::Text* text = m_cost.Get()) {
        text->SetText(last ? LastLevelText : cost.GetText());
    }
    if (engine::Text* text = m_effectiveness.Get()) {
        text->SetText(Percent(cell->Effectiveness()));
    }
    if (engine::Text* text = m_level.Get()) {
        text->SetText(NumberFormater::GetText(cell->Level()));
    }
    if (withFill) {
        SetFillAmount(cell->Level());
    }
}

void GridUpgradeLabelView::SetFillAmount(int level) {
    engine::Image* bar = m_progres.Get();
    if (bar == nullptr) {
        return;
    }
    const auto [low, high] = GridUpgradeRepo::Instance().GetNeighborThreshold(level);
    // With thresholds 10 and 20, level 13 gives 3 / 10 = 0.3. The repo's pair always differs
    // around a positive level, so the divisor is not zero.
    m_fillAmount = static_cast<float>(level - low) / static_cast<float>(high - low);
    m_change = std::abs(m_fillAmount - bar->FillAmount());
    if (!IsShown()) {
        bar->SetFillAmount(m_fillAmount > 1 ? 0 : m_fillAmount);
        return;
    }
    // A second task would add its own step to the same bar each frame.
    if (!m_cooIsActive) {
        StartTask(AnimateFill());
    }
}

engine::Task GridUpgradeLabelView::AnimateFill() {
    m_cooIsActive = true;
    for (;;) {
        engine::Image* bar = m_progres.Get();
        if (bar == nullptr) {
            break;
        }
        const float step = m_change * engine::Time::DeltaTime() / ChangeDurration;
        // Snapping within two steps keeps the bar from overshooting; a zero step would never
        // arrive, so it snaps too.
        if (std::abs(m_fillAmount - bar->FillAmount()) <= 2 * step || step <= 0) {
            bar->SetFillAmount(m_fillAmount);
            break;
        }
        // The bar only moves forward: from 0.9 to 0.2 it climbs to 1, restarts at 0 and climbs to
        // 0.2.
        float fill = bar->FillAmount() + step;
        if (fill >= 1) {
            fill = 0;
        }
        bar->SetFillAmount(fill);
        co_await engine::NextFrame();
    }
    m_cooIsActive = false;
}

} // namespace bridgehold

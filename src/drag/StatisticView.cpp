/*
 * Fills in the carried tower's figures and slides the tabs in or out. ShowStats and HideStats both
 * stop the running tweens first and then start new ones through Slide, which records them in
 * m_tweens so that the next call can stop them in turn.
 */
#include "src/drag/StatisticView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/foundation/currency/NumberFormater.h"
#include "src/towers/Tower.h"

#include <string>

namespace bridgehold {
namespace {

std::string TierLabel(TowerType type) {
    switch (type) {
    case TowerType::Wall:
        return "WALL:";
    case TowerType::Turret:
        return "TURRET:";
    case TowerType::Mortar:
        return "MORTAR:";
    case TowerType::Tesla:
        return "TESLA:";
    }
    return "";
}

void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* shown = text.Get()) {
        shown->SetText(std::move(value));
    }
}

} // namespace

void StatisticView::ShowStats(const Tower& tower) {
    // Levels count from 0 but are shown from 1: a turret at level 0 reads "TURRET: 1".
    Write(m_tierText, TierLabel(tower.Type) + " " + std::to_string(tower.Level() + 1));
    Write(m_firstAttributeText, NumberFormater::GetText(tower.GetMaxHealth()));
    // Attack speed times damage per attack: 2 and 15 give 30, written with "/s" after it.
    Write(m_secondAttributeText,
          NumberFormater::GetText(tower.GetAttackSpeed() * static_cast<float>(tower.GetAttackDamage())) + "/s");
    KillTweens();
    // A wall deals no damage: its damage tab stays out.
    const std::size_t shown = tower.Type == TowerType::Wall ? 2 : 3;
    for (std::size_t panel = 0; panel < shown; ++panel) {
        Slide(panel, ShownX[panel], ShowDelays[panel]);
    }
}

void StatisticView::HideStats() {
    KillTweens();
    // All panels go out without delay, whichever tower was shown, so the caller need not know if
    // the damage tab was in.
    for (std::size_t panel = 0; panel < m_infoPanels.size(); ++panel) {
        Slide(panel, HiddenX, 0);
    }
}

void StatisticView::KillTweens() {
    for (engine::Tween& tween : m_tweens) {
        tween.Kill();
    }
    m_tweens.clear();
}

// Only x is animated and the tab keeps its own y. A panel with no rect set is skipped.
void StatisticView::Slide(std::size_t panel, float x, float delay) {
    engine::RectTransform* rect = m_infoPanels[panel].Get();
    if (rect == nullptr) {
        return;
    }
    // On real time: the tabs answer the finger while combat time stands still for a pop-up.
    m_tweens.push_back(engine::TweenAnchoredPosition(*rect, {x, rect->AnchoredPosition().y}, SlideSeconds)
                           .SetDelay(delay)
                           .SetUpdate(true));
}

} // namespace bridgehold

/*
 * Draws a prestige node's card in its locked, open or bought-out state. UpdateContainerDisplay
 * must come first: it splits the description into a text and a numeric step and stores the
 * purchase limit, from which the Show methods then build their labels. The effect on the card is
 * the step multiplied by a number of purchases.
 */
#include "src/prestige/PrestigeContainerView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/prestige/PrestigeButtonData.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace bridgehold {
namespace {

void SetShown(engine::Component* widget, bool shown) {
    if (widget != nullptr) {
        widget->Object().SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) {
        shown->SetText(text);
    }
}

// "+0;-#": a plus before zero and positive numbers.
std::string Signed(long long value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

} // namespace

void PrestigeContainerView::UpdateContainerDisplay(const PrestigeButtonData& data) {
    SetText(m_title, data.Title);
    // The stored text, step and limit have to be set before ShowLocked, which draws the
    // description from them.
    m_actionDesc = RebuildDesc(data.Description);
    SetText(m_costLabel, data.Cost.GetText());
    m_maxUpgrades = data.ReusingLimit;
    SetText(m_usesLabel, "0/" + std::to_string(m_maxUpgrades));
    ShowLocked();
}

// Splits off the last word as the step and returns the rest joined by single spaces. "Turret
// damage +10%" gives "Turret damage", a step of 10 and the percent flag set.
std::string PrestigeContainerView::RebuildDesc(const std::string& description) {
    std::istringstream words(description);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) {
        parts.push_back(word);
    }
    std::string last = parts.empty() ? "" : parts.back();
    if (!parts.empty()) {
        parts.pop_back();
    }
    m_isEffectivnessInPercents = last.find('%') != std::string::npos;
    while (!last.empty() && last.back() == '%') {
        last.pop_back();
    }
    // from_chars takes a minus but not a plus.
    const std::size_t signLength = !last.empty() && last.front() == '+' ? 1 : 0;
    int step = 0;
    const char* begin = last.data() + signLength;
    const char* end = last.data() + last.size();
    const auto [at, error] = std::from_chars(begin, end, step);
    // The whole word must be a number: "1.5" stops at the dot and is refused, as are "+-5" and an
    // empty word. The step then falls back to 1 and the failure is sent to analytics.
    const bool parsed = error == std::errc() && at == end && begin != end && !(signLength == 1 && *begin == '-');
    m_stepValue = parsed ? step : 1;
    if (!parsed) {
        Analytics::CreateEvent("prestige_parse_failed", 0).Send();
    }
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : " ") + part;
    }
    return joined;
}

void PrestigeContainerView::ShowDescription(int stepCount) {
    // Widened before multiplying, so a large step times the count doesn't overflow int.
    const long long total = static_cast<long long>(m_stepValue) * stepCount;
    SetText(m_description, m_actionDesc + " " + Signed(total) + (m_isEffectivnessInPercents ? "%" : ""));
}

void PrestigeContainerView::ShowButton(bool shown, bool clickable) {
    engine::Button* button = m_button.Get();
    SetShown(button, shown);
    if (button != nullptr) {
        button->SetInteractable(clickable);
    }
}

void PrestigeContainerView::ShowLocked() {
    ShowButton(false, false);
    SetShown(m_usesLabel.Get(), false);
    // A locked card shows what the first purchase would give.
    ShowDescription(1);
    SetShown(m_infoText.Get(), true);
    SetText(m_infoText, LockedInfo);
}

void PrestigeContainerView::ShowUnlocked(int counter) {
    SetShown(m_infoText.Get(), false);
    ShowButton(true, true);
    SetShown(m_usesLabel.Get(), true);
    SetShown(m_currencyIcon.Get(), true);
    SetText(m_usesLabel, std::to_string(std::max(counter, 0)) + "/" + std::to_string(m_maxUpgrades));
    // Shows the total after the next purchase: with a step of 10 and two bought, the card reads
    // +30.
    ShowDescription(counter <= 0 ? 1 : counter + 1);
}

void PrestigeContainerView::ShowUsed() {
    SetShown(m_infoText.Get(), false);
    SetShown(m_usesLabel.Get(), true);
    ShowButton(true, false);
    SetText(m_costLabel, MaxLevel);
    SetShown(m_currencyIcon.Get(), false);
    SetText(m_usesLabel, std::to_string(m_maxUpgrades) + "/" + std::to_string(m_maxUpgrades));
    // No purchase is left, so this is the total already reached: a step of 10 and a limit of 3
    // read +30.
    ShowDescription(m_maxUpgrades);
}

} // namespace bridgehold

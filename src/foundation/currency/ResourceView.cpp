#include "src/foundation/currency/ResourceView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Text.h"
#include "src/foundation/currency/ResourceManager.h"

#include <algorithm>

namespace bridgehold {

void ResourceView::Start() {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        m_subscription = wallet->OnResourceChange.Subscribe([this](Currency currency) { OnResourceChange(currency); });
    }
    Show(false);
}

void ResourceView::Show(bool mayCount) {
    const ResourceManager* wallet = ResourceManager::Instance();
    engine::Text* text = m_resourceValue.Get();
    if (wallet == nullptr || text == nullptr) {
        return;
    }
    const double balance = wallet->Gold().Value();
    const bool countUp = mayCount && m_currency == Currency::Gold && balance > m_countTo && IsActiveAndEnabled();
    if (countUp) {
        // From what the text shows now, even in the middle of the last count.
        m_countFrom = ShownGold();
        m_countSeconds = 0;
    } else {
        m_countSeconds = CountUpSeconds;
        text->SetText(wallet->GetValue(m_currency));
    }
    m_countTo = m_currency == Currency::Gold ? balance : 0;
}

double ResourceView::ShownGold() const {
    const float share = std::min(m_countSeconds / CountUpSeconds, 1.0f);
    // Fast at first and settling on the balance, as a counter that rolls to a stop.
    const double eased = 1.0 - (1.0 - share) * (1.0 - share);
    return m_countFrom + (m_countTo - m_countFrom) * eased;
}

void ResourceView::Update() {
    engine::Text* text = m_resourceValue.Get();
    if (m_countSeconds >= CountUpSeconds || text == nullptr) {
        return;
    }
    // Real time: income paid while a window has stopped the game still counts in.
    m_countSeconds = std::min(m_countSeconds + engine::Time::UnscaledDeltaTime(), CountUpSeconds);
    const ResourceManager* wallet = ResourceManager::Instance();
    // The last step shows the wallet's own text, never a rounding of ours.
    text->SetText(m_countSeconds >= CountUpSeconds && wallet != nullptr ? wallet->GetValue(m_currency)
                                                                        : Gold(ShownGold()).GetGoldRoundedDown());
}

void ResourceView::OnResourceChange(Currency currency) {
    if (currency != m_currency) {
        return;
    }
    Show(true);
    engine::Text* text = m_resourceValue.Get();
    if (isPlaying || text == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    isPlaying = true;
    engine::TweenPunchScale(text->Object(), {0, 0.5f, 0}, 0.2f, 10, 1);
    StartTask(EndBump());
}

engine::Task ResourceView::EndBump() {
    co_await engine::WaitForSeconds(0.4f);
    isPlaying = false;
}

} // namespace bridgehold

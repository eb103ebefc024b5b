#include "src/foundation/currency/ResourceView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Text.h"
#include "src/foundation/currency/ResourceManager.h"

namespace bridgehold {

void ResourceView::Start() {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        m_subscription = wallet->OnResourceChange.Subscribe([this](Currency currency) { OnResourceChange(currency); });
    }
    Show();
}

void ResourceView::Show() {
    const ResourceManager* wallet = ResourceManager::Instance();
    engine::Text* text = m_resourceValue.Get();
    if (wallet != nullptr && text != nullptr) {
        text->SetText(wallet->GetValue(m_currency));
    }
}

void ResourceView::OnResourceChange(Currency currency) {
    if (currency != m_currency) {
        return;
    }
    Show();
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

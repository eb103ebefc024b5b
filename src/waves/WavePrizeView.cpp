/*
 * Slides the prize panel of a won wave in and out, and clears the rest of the interface from its
 * way and brings it back. Display and Hide mirror each other: one brings the blur in, sends the
 * bars out and gives the prize to the premium shop's counter, the other undoes the blur and the
 * bars and has the counter work off its buffer. Both steer the same tween, so the later call wins.
 * Without the panel's rectangle neither does anything, while other absent pieces are just skipped.
 */
#include "src/waves/WavePrizeView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/PremiumShopView.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/presentation/BlurBackgroundView.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/TopPanelView.h"
#include "src/waves/Wave.h"

#include <string>

namespace bridgehold {
namespace {

engine::RectTransform* PanelRect(const engine::Ref<engine::Image>& panel) {
    engine::Image* image = panel.Get();
    return image != nullptr ? image->Object().GetComponent<engine::RectTransform>() : nullptr;
}

// Off the right edge of whatever holds the panel.
float HiddenX(const engine::RectTransform& panel) {
    // With a parent 1080 wide the panel goes to x = 1080, one full parent width from its shown
    // place at 0. Without a parent rectangle its own width is the distance.
    const engine::RectTransform* parent = panel.ParentRect();
    return parent != nullptr ? parent->Rect().Size().x : panel.Rect().Size().x;
}

// The prize is in the wallet already; the premium shop's counter shows it as a reward once the
// panel goes.
PremiumShopAnimation* PremiumCounter() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    auto* shop = references != nullptr ? dynamic_cast<PremiumShopView*>(references->PremiumShop()) : nullptr;
    return shop != nullptr ? &shop->Animation() : nullptr;
}

} // namespace

void WavePrizeView::Start() {
    if (engine::Button* button = m_closeButton.Get()) {
        // The handler holds a reference that it tests at each click rather than a bare this, so a
        // click after the view is gone skips Hide and still reaches the game flow.
        m_clickSubscription = button->OnClick().Subscribe([self = engine::RefTo(*this)] {
            if (WavePrizeView* view = self.Get()) {
                view->Hide();
            }
            if (GameFlow* gameplay = GameFlow::Instance()) {
                gameplay->RateGame();
            }
        });
    }
}

bool WavePrizeView::IsShown() const {
    const engine::Image* panel = m_mainPanel.Get();
    return panel != nullptr && panel->Object().ActiveInHierarchy();
}

void WavePrizeView::Display(const Wave& wave) {
    engine::RectTransform* panel = PanelRect(m_mainPanel);
    if (panel == nullptr) {
        return;
    }
    if (GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        for (IPanelView* mode : {references->GridUpgradeMode(), references->RepairMode()}) {
            if (mode != nullptr && mode->IsOpen()) {
                mode->Close();
            }
        }
        if (BlurBackgroundView* blur = references->BlurBackground()) {
            blur->MoveIn();
        }
        panel->Object().SetActive(true);
        if (TopPanelView* top = references->TopPanel()) {
            top->MoveOut();
        }
        if (BottomPanelView* bottom = references->BottomPanel()) {
            bottom->MoveOutWithButtons();
        }
    } else {
        panel->Object().SetActive(true);
    }
    // A slide out may still be running; left alive, its completion would deactivate the panel just
    // shown and move the blur away.
    m_tween.Kill();
    m_tween = engine::TweenAnchoredPosition(*panel, {0, 0}, InSeconds).SetEase(engine::Ease::InOutElastic);
    if (engine::Text* text = m_waveText.Get()) {
        text->SetText("Wave " + std::to_string(wave.Id));
    }
    if (engine::Text* text = m_winText.Get()) {
        text->SetText(" " + wave.WinPrize.GetText() + " TOKENS!");
    }
    if (PremiumShopAnimation* counter = PremiumCounter()) {
        counter->AddPremium(wave.WinPrize);
    }
}

void WavePrizeView::Hide() {
    engine::RectTransform* panel = PanelRect(m_mainPanel);
    if (panel == nullptr) {
        return;
    }
    m_tween.Kill();
    // The panel stays active until the slide ends, so IsShown remains true for those OutSeconds.
    // Deactivating it earlier would cut the movement short.
    m_tween = engine::TweenAnchoredPosition(*panel, {HiddenX(*panel), 0}, OutSeconds)
                  .SetEase(engine::Ease::InOutElastic)
                  .OnComplete([object = panel->Object().GetRef()] {
                      if (engine::SceneObject* hidden = object.Get()) {
                          hidden->SetActive(false);
                      }
                      if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
                          if (BlurBackgroundView* blur = references->BlurBackground()) {
                              blur->MoveOut();
                          }
                      }
                  });
    // The bars come back as the slide starts; the blur waits for its end.
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (TopPanelView* top = references->TopPanel()) {
            top->MoveIn();
        }
        if (BottomPanelView* bottom = references->BottomPanel()) {
            bottom->MoveInWithButtons();
        }
    }
    if (PremiumShopAnimation* counter = PremiumCounter()) {
        counter->InvokeBuffer();
    }
}

} // namespace bridgehold

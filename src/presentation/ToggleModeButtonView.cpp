/*
 * Runs the on/off switch of a mode button: a click lands in Activate or Deactivate according to
 * m_isActive, and each of these moves the bars, calls the derived mode's hook and turns the button
 * over. ShowState and the two helpers for the other mode's button are not part of that path; a
 * derived class calls them when it wants them. Both tweens are kept as members, so that a new
 * movement can kill the one before it and OnDestroy can stop what still runs.
 */
#include "src/presentation/ToggleModeButtonView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/presentation/BottomPanelView.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/TopPanelView.h"
#include "src/presentation/UIConstants.h"

namespace bridgehold {

void ToggleModeButtonView::Activate() {
    if (m_isActive) {
        return;
    }
    // Set before the hook runs, so an Activate call from inside OnActivate returns at once.
    m_isActive = true;
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (TopPanelView* top = references->TopPanel()) {
            top->MoveOut();
        }
        if (BottomPanelView* bottom = references->BottomPanel()) {
            bottom->MoveOutWithoutButtons();
        }
    }
    OnActivate();
    Flip(true);
}

void ToggleModeButtonView::Deactivate() {
    if (!m_isActive) {
        return;
    }
    if (const GlobalReferenceManager* references = GlobalReferenceManager::Instance()) {
        if (TopPanelView* top = references->TopPanel()) {
            top->MoveIn();
        }
        if (BottomPanelView* bottom = references->BottomPanel()) {
            bottom->MoveInWithoutButtons();
        }
    }
    OnDeactivate();
    Flip(false);
    // Cleared last, so IsOpen still answers true while OnDeactivate runs. The hook must not call
    // Close or Deactivate, which would enter this method again.
    m_isActive = false;
}

void ToggleModeButtonView::BindButton() {
    // An active subscription makes a repeated call do nothing; a second one would toggle the mode
    // twice on one press.
    if (engine::Button* button = m_button.Get(); button != nullptr && !m_clickSubscription.IsActive()) {
        m_clickSubscription = button->OnClick().Subscribe([this] {
            if (m_isActive) {
                Deactivate();
            } else {
                Activate();
            }
        });
    }
}

void ToggleModeButtonView::ShowState(bool on, const std::string& offText) {
    if (engine::Text* text = m_buttonText.Get()) {
        text->SetText(on ? ExitText : offText);
    }
    if (engine::Image* image = m_buttonImage.Get()) {
        image->SetSprite(on ? m_exitSprite : m_normalSprite);
    }
}

void ToggleModeButtonView::HideOtherModeButton() {
    engine::RectTransform* other = m_otherModeButton.Get();
    if (other == nullptr) {
        return;
    }
    if (auto* button = other->Object().GetComponent<engine::Button>()) {
        button->SetInteractable(false);
    }
    m_otherButtonSlide.Kill();
    // The object is switched off only when the slide has ended, so the movement stays visible. The
    // completion holds a Ref, since the object may be gone by then.
    m_otherButtonSlide = engine::TweenAnchoredY(*other, BottomPanelView::ButtonHiddenY, OtherButtonHideSeconds)
                             .SetEase(engine::Ease::InOutElastic)
                             .OnComplete([object = other->Object().GetRef()] {
                                 if (engine::SceneObject* hidden = object.Get()) {
                                     hidden->SetActive(false);
                                 }
                             });
}

void ToggleModeButtonView::ShowOtherModeButton() {
    engine::RectTransform* other = m_otherModeButton.Get();
    if (other == nullptr) {
        return;
    }
    if (auto* button = other->Object().GetComponent<engine::Button>()) {
        button->SetInteractable(true);
    }
    other->Object().SetActive(true);
    // Stops a hide still under way, whose completion would switch the object off again after it
    // was shown here.
    m_otherButtonSlide.Kill();
    m_otherButtonSlide = engine::TweenAnchoredY(*other, BottomPanelView::ButtonShownY, OtherButtonShowSeconds)
                             .SetEase(engine::Ease::InOutElastic);
}

// The button turns over edge-on and comes back in the mode's colour.
void ToggleModeButtonView::Flip(bool on) {
    engine::Button* button = m_button.Get();
    if (button == nullptr) {
        return;
    }
    m_flip.Kill();
    engine::SceneObject& object = button->Object();
    // Scaling y to 0 turns the button edge-on, and the colour changes while nothing of it can be
    // seen. Each half takes FlipSeconds, so the whole turn lasts 0.22 s.
    m_flip = engine::TweenScale(object, {1, 0, 1}, FlipSeconds)
                 .OnComplete([this, on, ref = object.GetRef()] {
                     engine::SceneObject* flipped = ref.Get();
                     if (flipped == nullptr) {
                         return;
                     }
                     if (engine::Image* image = m_buttonImage.Get()) {
                         image->SetColor(on ? UIConstants::ModeOn : UIConstants::ModeOff);
                     }
                     // The second half takes over m_flip, so a new Flip or OnDestroy can kill it
                     // too.
                     m_flip = engine::TweenScale(*flipped, {1, 1, 1}, FlipSeconds);
                 });
}

void ToggleModeButtonView::OnDestroy() {
    m_flip.Kill();
    m_otherButtonSlide.Kill();
}

} // namespace bridgehold

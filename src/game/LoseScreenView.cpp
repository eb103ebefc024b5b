/*
 * Runs the lose screen in and out with tweens. LosePanelActive switches the objects on and brings
 * in the background, the info width and both texts; a click calls ActivateGame, which runs them
 * back out, and then starts the game through GameplayManager. IsLosePanelActive flips when either
 * move begins, not when its tweens end.
 */
#include "src/game/LoseScreenView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/game/GameplayManager.h"
#include "src/presentation/TextTyping.h"

namespace bridgehold {
namespace {

constexpr float kShowSeconds = 0.21f;
constexpr float kHideSeconds = 0.31f;
constexpr float kInfoDelay = 0.2f;
constexpr float kInfoTypingSeconds = 0.3f;

} // namespace

void LoseScreenView::Start() {
    engine::Button* button = m_playAgainButton.Get();
    if (button == nullptr) {
        return;
    }
    // Hiding comes first, so IsLosePanelActive is already false when StartGame runs.
    m_clickSubscription = button->OnClick().Subscribe([this] {
        ActivateGame();
        if (GameplayManager* gameplay = GameplayManager::Instance()) {
            gameplay->StartGame();
        }
    });
}

void LoseScreenView::LosePanelActive() {
    IsLosePanelActive = true;
    if (engine::SceneObject* main = m_mainObject.Get()) {
        main->SetActive(true);
    }
    if (engine::Image* background = m_background.Get()) {
        background->Object().SetActive(true);
        engine::TweenColor(*background, WhiteColor, kShowSeconds);
    }
    SetInfoWidth(1, kShowSeconds, false);
    if (engine::Text* headline = m_headlineText.Get()) {
        TypeText(*headline, Headline, kShowSeconds);
    }
    if (engine::Text* info = m_infoText.Get()) {
        // The delay lets the width tween nearly finish first: typing runs from 0.2 to 0.5 seconds,
        // the width from 0 to 0.21.
        TypeText(*info, Info, kInfoTypingSeconds).SetDelay(kInfoDelay);
    }
}

void LoseScreenView::ActivateGame() {
    IsLosePanelActive = false;
    if (engine::Text* headline = m_headlineText.Get()) {
        TypeText(*headline, "", kHideSeconds);
    }
    if (engine::Text* info = m_infoText.Get()) {
        TypeText(*info, "", kHideSeconds).SetDelay(kInfoDelay);
    }
    if (engine::Image* background = m_background.Get()) {
        engine::TweenColor(*background, BlankColor, kHideSeconds);
    }
    SetInfoWidth(0, kHideSeconds, true);
}

void LoseScreenView::SetInfoWidth(float width, float duration, bool hideWhenDone) {
    engine::Text* info = m_infoText.Get();
    if (info == nullptr) {
        return;
    }
    engine::SceneObject& object = info->Object();
    // Only x is animated; y and z are passed back as they stand.
    const glm::vec3 scale = object.GetTransform().LocalScale();
    engine::Tween tween = engine::TweenScale(object, {width, scale.y, scale.z}, duration);
    if (hideWhenDone) {
        // The callback keeps the reference and asks it again when the tween ends, because the
        // object may be gone by then.
        tween.OnComplete([main = m_mainObject] {
            if (engine::SceneObject* shown = main.Get()) {
                shown->SetActive(false);
            }
        });
    }
}

} // namespace bridgehold

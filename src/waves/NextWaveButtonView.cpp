/*
 * Ties the button to the wave cycle: a click asks the manager to start the next wave and folds the
 * image flat, and the end of the wave unfolds it. Both subscriptions are made only after the
 * manager is initialized.
 */
#include "src/waves/NextWaveButtonView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

void NextWaveButtonView::Start() {
    StartTask(ConnectToWaves());
}

engine::Task NextWaveButtonView::ConnectToWaves() {
    co_await WavesManager::WaitUntillInitialized();
    m_waveEndSubscription = WavesManager::Instance()->OnWaveEnd.Subscribe([this] { Show(); });
    if (engine::Button* button = m_buttonNextWave.Get()) {
        m_clickSubscription = button->OnClick().Subscribe([this] { StartWave(); });
    }
    Show();
}

void NextWaveButtonView::Show() {
    engine::Image* image = m_imageNextWave.Get();
    if (image == nullptr) {
        return;
    }
    engine::SceneObject& object = image->Object();
    // A finished fold leaves the object inactive, so it is activated before the unfolding tween.
    // Only y changes; x and z keep their present scale.
    object.SetActive(true);
    const glm::vec3 scale = object.GetTransform().LocalScale();
    engine::TweenScale(object, {scale.x, 1, scale.z}, FoldSeconds).SetEase(engine::Ease::InOutElastic);
}

void NextWaveButtonView::StartWave() {
    WavesManager* waves = WavesManager::Instance();
    // A refused start returns before the fold, so the button stays up for another try.
    if (waves == nullptr || !waves->TryToStartNext()) {
        return;
    }
    engine::Image* image = m_imageNextWave.Get();
    if (image == nullptr) {
        return;
    }
    engine::SceneObject& object = image->Object();
    const glm::vec3 scale = object.GetTransform().LocalScale();
    // Deactivation waits for the tween to finish, otherwise the fold would not be seen.
    engine::TweenScale(object, {scale.x, 0, scale.z}, FoldSeconds)
        .SetEase(engine::Ease::InOutElastic)
        .OnComplete([folded = object.GetRef()] {
            if (engine::SceneObject* hidden = folded.Get()) {
                hidden->SetActive(false);
            }
        });
}

} // namespace bridgehold

/*
 * Runs the marker's pulse as a task steered by m_isStopped. StartBouncing clears the flag and
 * starts the task, or leaves that to OnEnable if the marker is hidden; StopBouncing sets the flag,
 * and the task ends when it next reads it. Hiding the marker kills the task and its tweens but
 * leaves the flag alone, which is how the pulse resumes later.
 */
#include "src/presentation/BounceNotification.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/presentation/UIConstants.h"

namespace bridgehold {

void BounceNotification::StartBouncing() {
    const GameFlow* gameplay = GameFlow::Instance();
    // A call while the marker already bounces must end here, or a second task would scale the same
    // image.
    if (!m_isStopped || (gameplay != nullptr && gameplay->IsTutorial())) {
        return;
    }
    m_isStopped = false;
    ListenToPrestigeReset();
    if (IsActiveAndEnabled()) {
        StartTask(Bounce());
    }
}

void BounceNotification::StartBouncingAfterWave() {
    WaveProgress* waves = WaveProgress::Instance();
    if (waves == nullptr || !waves->WaveIsOngoing()) {
        StartBouncing();
        return;
    }
    // One wait is enough: further calls during the same wave add no second subscription.
    if (m_waveEndSubscription.IsActive()) {
        return;
    }
    ListenToPrestigeReset();
    m_waveEndSubscription = waves->OnWaveEnd.Subscribe([this] {
        m_waveEndSubscription.Cancel();
        StartBouncing();
    });
}

void BounceNotification::StopBouncing() {
    m_isStopped = true;
    m_resetSubscription.Cancel();
    if (engine::Image* image = m_markerImage.Get()) {
        image->SetColor(UIConstants::White);
    }
}

// A new run starts with no marker calling for attention, not even one waiting for a wave's end.
void BounceNotification::ListenToPrestigeReset() {
    // A marker that waited for a wave's end already listens when StartBouncing runs, so the first
    // subscription is kept.
    if (m_resetSubscription.IsActive()) {
        return;
    }
    m_resetSubscription = PrestigeResetManager::Instance().Subscribe([self = engine::RefTo(*this)] {
        if (BounceNotification* marker = self.Get()) {
            marker->m_waveEndSubscription.Cancel();
            marker->StopBouncing();
        }
    });
}

void BounceNotification::OnEnable() {
    if (!m_isStopped) {
        StartTask(Bounce());
    }
}

// A hidden marker does not pulse; it starts over, at its own size, when it is shown again.
void BounceNotification::OnDisable() {
    StopAllTasks();
    if (engine::Image* image = m_markerImage.Get()) {
        engine::Engine::Current().Tweens().KillByTarget(image);
        engine::KillTweens(image->Object());
        image->Object().GetTransform().SetLocalScale(glm::vec3(1));
    }
}

engine::Task BounceNotification::Bounce() {
    engine::Image* image = m_markerImage.Get();
    if (image == nullptr) {
        co_return;
    }
    // The image may go away during a wait, so the task keeps a reference and looks it up again
    // after each pulse.
    const engine::Ref<engine::Image> marker = m_markerImage;
    co_await engine::WaitForTween(engine::TweenColor(*image, m_color, TintSeconds));
    // The flag is read once per pulse. A stop in mid-pulse lets it finish, at most 0.5 + 0.6 = 1.1
    // seconds, so the image comes to rest at scale 1.
    while (!m_isStopped && marker.Get() != nullptr) {
        engine::SceneObject& object = marker.Get()->Object();
        engine::Tween grow = engine::TweenScale(object, glm::vec3(GrownScale), GrowSeconds);
        co_await engine::WaitForTween(grow);
        engine::Tween shrink = engine::TweenScale(object, glm::vec3(1), ShrinkSeconds);
        co_await engine::WaitForTween(shrink);
    }
    // A stop during the tint sets white while the colour tween is still running, and the tween
    // then colours the image again; this restores white after it.
    if (engine::Image* ended = marker.Get()) {
        ended->SetColor(UIConstants::White);
    }
}

} // namespace bridgehold

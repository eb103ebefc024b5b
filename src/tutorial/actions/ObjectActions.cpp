/*
 * Tutorial steps that switch canvases and scene objects on or off, or make a button pulse. The
 * switches act once and are not undone here. The pulse runs from Step to OnDisable, which share
 * the saved scale, the loop and the m_bouncing flag.
 */
#include "src/tutorial/actions/ObjectActions.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"

namespace bridgehold {

void EnableCanvasAction::Step() {
    if (engine::Canvas* canvas = m_canvas.Get()) {
        canvas->SetEnabled(m_enable);
    }
}

void EnableObjectAction::Step() {
    if (engine::SceneObject* object = m_object.Get()) {
        object->SetActive(m_enable);
    }
}

void ButtonBounceAction::Step() {
    engine::SceneObject* button = m_button.Get();
    // Starting again in mid-beat would save a swollen scale as the button's own size.
    if (button == nullptr || m_bouncing) {
        return;
    }
    m_bouncing = true;
    m_scale = button->GetTransform().LocalScale();
    m_loop = engine::Engine::Current().Tweens().NewSequence();
    m_loop.AppendInterval(PauseSeconds);
    // Factors apply to the saved scale, not to the previous beat, and the last one is 1.0, so a
    // loop ends where it began. One loop takes 0.2 + 4 * 0.2 = 1 second.
    for (const float beat : {1.3f, 0.8f, 1.1f, 1.0f}) {
        m_loop.Append(engine::TweenScale(*button, m_scale * beat, BeatSeconds));
    }
    m_loop.SetLoops(-1).SetGuard(button->GetRef().Weak());
}

void ButtonBounceAction::OnDisable() {
    if (!m_bouncing) {
        return;
    }
    m_bouncing = false;
    // The loop must end before the settling tween starts, or both would drive the same scale.
    m_loop.Kill();
    if (engine::SceneObject* button = m_button.Get()) {
        engine::TweenScale(*button, m_scale, SettleSeconds).SetGuard(button->GetRef().Weak());
    }
}

} // namespace bridgehold

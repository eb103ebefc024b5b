/*
 * Play shows the object and starts one endless scale tween; Stop kills that tween before it
 * restores the scale and hides the object.
 */
#include "src/tutorialui/AimingHighlight.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"

namespace bridgehold {

void AimingHighlight::Play() {
    Object().SetActive(true);
    // A call while the pulse runs must not lay a second tween over it.
    if (IsPlaying()) {
        return;
    }
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    m_pulse = engine::TweenScale(Object(), glm::vec3(kPulseScale), kPulseSeconds)
                  .SetEase(engine::Ease::InOutSine)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetUpdate(true);
}

void AimingHighlight::Stop() {
    m_pulse.Kill();
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    Object().SetActive(false);
}

} // namespace bridgehold

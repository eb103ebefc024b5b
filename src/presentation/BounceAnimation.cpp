/*
 * Punches the scale of the image's scene object, and starts a new punch only once the last tween
 * is no longer active.
 */
#include "src/presentation/BounceAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"

namespace bridgehold {

void BounceAnimation::Bounce() {
    engine::Image* image = m_image.Get();
    if (image == nullptr || m_activeTween.IsActive()) {
        return;
    }
    m_activeTween = engine::TweenPunchScale(image->Object(), glm::vec3(PunchSize), PunchSeconds, 10, 1);
}

} // namespace bridgehold

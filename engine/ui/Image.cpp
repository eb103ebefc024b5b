#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TrackedComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHitTest.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetSprite(std::string sprite) {
    m_sprite = std::move(sprite);
    if (m_sprite == kBlurredFrameSprite) {
        TrackedComponents<Image>::Track(*this);
    }
}

bool IsBlurredFrameShown() {
    // Asked every frame: the walk over the UI waits for an image that could show the blurred frame.
    const bool mayShow = TrackedComponents<Image>::Any([](const Image& image) {
        return !image.IsDestroyed() && image.Enabled() && image.Color().a > 0.0f && image.Sprite() == kBlurredFrameSprite &&
               image.Object().ActiveInHierarchy();
    });
    if (!mayShow) {
        return false;
    }
    for (const RectTransform* element : UiDrawOrder()) {
        const Image* image = element->Object().GetComponent<Image>();
        if (image != nullptr && image->Enabled() && image->Color().a > 0.0f && image->Sprite() == kBlurredFrameSprite &&
            element->ScreenRect()) {
            return true;
        }
    }
    return false;
}

void Image::SetFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

} // namespace engine

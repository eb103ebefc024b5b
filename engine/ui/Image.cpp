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

namespace {

// Whether the image paints the blurred frame wherever it is on screen.
bool ShowsBlurredFrame(const Image& image) {
    return image.Enabled() && image.Color().a > 0.0f && image.Sprite() == kBlurredFrameSprite;
}

} // namespace

bool IsBlurredFrameShown() {
    // Asked every frame: the walk over the UI waits for an image that could show the blurred frame.
    const bool mayShow = TrackedComponents<Image>::Any([](const Image& image) {
        return !image.IsDestroyed() && ShowsBlurredFrame(image) && image.Object().ActiveInHierarchy();
    });
    if (!mayShow) {
        return false;
    }
    for (const RectTransform* element : UiDrawOrder()) {
        const Image* image = element->Object().GetComponent<Image>();
        if (image != nullptr && ShowsBlurredFrame(*image) && element->ScreenRect()) {
            return true;
        }
    }
    return false;
}

void Image::SetFillAmount(float amount) { m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

} // namespace engine

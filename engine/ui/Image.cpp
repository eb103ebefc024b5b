#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHitTest.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool IsBlurredFrameShown() {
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

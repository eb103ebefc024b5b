/*
 * Shows and hides the blur by switching the image's scene object; without an image, Show does
 * nothing and IsShown answers false.
 */
#include "src/presentation/BlurBackgroundView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace bridgehold {

bool BlurBackgroundView::IsShown() const {
    const engine::Image* image = m_blurImage.Get();
    return image != nullptr && image->Object().ActiveInHierarchy();
}

void BlurBackgroundView::Show(bool shown) const {
    if (engine::Image* image = m_blurImage.Get()) {
        image->Object().SetActive(shown);
    }
}

} // namespace bridgehold

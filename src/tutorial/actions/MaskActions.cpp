/*
 * Fits the tutorial mask to a world collider or a screen rectangle; a reference that resolves to
 * nothing leaves the mask as it was.
 */
#include "src/tutorial/actions/MaskActions.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "src/tutorial/TutorialMask.h"

namespace bridgehold {

void FitBlendToColliderAction::Step() {
    if (engine::BoxCollider* collider = m_collider.Get()) {
        TutorialMask::Enable(*collider);
    }
}

void FitBlendToRectAction::Step() {
    if (engine::RectTransform* rect = m_rect.Get()) {
        TutorialMask::Enable(*rect);
    }
}

} // namespace bridgehold

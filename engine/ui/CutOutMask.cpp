/*
 * Finds where a mask's hole lies on screen, for letting touches through and for listing the veils
 * being shown. A hole that is unset or off screen yields no rect, and then no touch passes and no
 * veil is listed.
 */
#include "engine/ui/CutOutMask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TrackedComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHitTest.h"

namespace engine {

void CutOutMask::SetHole(Ref<RectTransform> hole) {
    m_hole = std::move(hole);
    // ShownCutOuts looks for candidates among tracked masks only; one that never had a hole set
    // could not show anyway.
    TrackedComponents<CutOutMask>::Track(*this);
}

std::optional<UiRect> CutOutMask::HoleScreenRect() const {
    const RectTransform* hole = m_hole.Get();
    return hole != nullptr ? hole->ScreenRect() : std::nullopt;
}

bool CutOutMask::LetsThrough(const glm::vec2& screenPoint) const {
    const std::optional<UiRect> hole = HoleScreenRect();
    return hole && hole->Contains(screenPoint);
}

std::vector<ShownCutOut> ShownCutOuts() {
    std::vector<ShownCutOut> shown;
    // Asked every frame: the walk over the UI waits for a mask that could be on screen.
    const bool mayShow = TrackedComponents<CutOutMask>::Any([](const CutOutMask& mask) {
        return !mask.IsDestroyed() && mask.Enabled() && mask.Hole() != nullptr && mask.Object().ActiveInHierarchy();
    });
    if (!mayShow) {
        return shown;
    }
    // Walking in draw order gives the result its order.
    for (const RectTransform* element : UiDrawOrder()) {
        const CutOutMask* mask = element->Object().GetComponent<CutOutMask>();
        const Image* image = element->Object().GetComponent<Image>();
        // The veil is drawn by the image beside the mask, so both must be enabled and their rect
        // on screen.
        if (mask == nullptr || !mask->Enabled() || image == nullptr || !image->Enabled() || !element->ScreenRect()) {
            continue;
        }
        if (const std::optional<UiRect> hole = mask->HoleScreenRect(); hole && image->Color().a > 0.0f) {
            shown.push_back({*hole, mask->HoleSprite(), image->Color()});
        }
    }
    return shown;
}

} // namespace engine

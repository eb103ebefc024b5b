/*
 * Passes highlight requests to the blend controller, which is looked up through the global
 * reference manager on each call rather than kept.
 */
#include "src/tutorial/TutorialMask.h"

#include "src/presentation/GlobalReferenceManager.h"
#include "src/tutorialui/BlendController.h"

namespace bridgehold {

BlendController* TutorialMask::Controller() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    return references != nullptr ? references->BlendController() : nullptr;
}

void TutorialMask::Enable(engine::RectTransform& control) {
    if (BlendController* mask = Controller()) {
        mask->EnableBlendMask(control);
    }
}

void TutorialMask::Enable(engine::BoxCollider& worldObject) {
    if (BlendController* mask = Controller()) {
        mask->EnableBlendMask(worldObject);
    }
}

void TutorialMask::Disable() {
    // The pointer is tested before isBlendEnabled is asked, so callers may disable the mask
    // without knowing whether it exists or is on.
    if (BlendController* mask = Controller(); mask != nullptr && mask->isBlendEnabled()) {
        mask->DisableBlendMask();
    }
}

} // namespace bridgehold

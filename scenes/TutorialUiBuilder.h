#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold {
class AimingHighlight;
class BlendController;
class GlobalReferenceManager;
class TutorialPopup;
} // namespace bridgehold

namespace bridgehold::scenes {

// What the tutorial shows, for its steps to be authored with.
struct TutorialUi {
    BlendController& blend;
    TutorialPopup& popup;
    // The "hold to aim" hint over the battlefield, and the pulse where the finger goes.
    engine::SceneObject& aimingTooltip;
    AimingHighlight& aimingHighlight;
};

// The highlight mask (also the registry's blend controller), the popup with its confirm button
// "TutorialPopupConfirm", and the aiming hint, all hidden.
TutorialUi BuildTutorialUi(GlobalReferenceManager& references);

} // namespace bridgehold::scenes

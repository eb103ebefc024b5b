#pragma once

namespace engine {
class BoxCollider;
class RectTransform;
} // namespace engine

namespace bridgehold {

class BlendController;

// The tutorial's way to its highlight mask, the scene's one blend controller; a scene without
// one highlights nothing.
class TutorialMask {
public:
    TutorialMask() = delete;

    static void Enable(engine::RectTransform& control);
    static void Enable(engine::BoxCollider& worldObject);
    // Does nothing while the mask is off.
    static void Disable();

private:
    static BlendController* Controller();
};

} // namespace bridgehold

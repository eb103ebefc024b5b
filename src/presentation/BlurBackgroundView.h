#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace bridgehold {

// The blurred picture of the game behind windows. Its image shows the frame's blurred copy
// (the sprite engine::kBlurredFrameSprite); it only appears and goes, without animation.
class BlurBackgroundView : public engine::Component {
public:
    engine::Ref<engine::Image> m_blurImage;

    void MoveIn() { Show(true); }
    void MoveOut() { Show(false); }
    bool IsShown() const;

private:
    void Show(bool shown) const;
};

} // namespace bridgehold

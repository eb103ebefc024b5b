#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace bridgehold {

// A short punch of an image's size, for a control to play when pressed; a press during one
// punch is ignored.
class BounceAnimation : public engine::Component {
public:
    static constexpr float PunchSeconds = 0.11f;
    static constexpr float PunchSize = 0.2f;

    engine::Ref<engine::Image> m_image;

    void Bounce();
    bool IsBouncing() const { return m_activeTween.IsActive(); }

private:
    engine::Tween m_activeTween;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace bridgehold {

class RateUsPanelView;

// Slides the rating panel in from the right and back out.
class RateUsView : public engine::Component {
public:
    static constexpr float SlideSeconds = 0.21f;
    static constexpr float HiddenX = 3000;

    // Showing a shown panel does nothing.
    void ActivateRateUS();
    void DeactivateRateUs();
    bool IsActive() const { return m_isActive; }

    engine::Ref<engine::SceneObject> m_rateUsObject;
    engine::Ref<engine::RectTransform> m_rateUsRect;
    engine::Ref<RateUsPanelView> m_rateUsPanelView;

private:
    bool m_isActive = false;
    engine::Tween m_slide;
};

} // namespace bridgehold

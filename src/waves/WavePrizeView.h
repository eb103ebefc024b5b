#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace bridgehold {

class Wave;

// The prize panel after a won wave: it slides in over the blurred game while the bars make room,
// and slides out to the right when closed.
class WavePrizeView : public engine::Component {
public:
    static constexpr float InSeconds = 0.21f;
    static constexpr float OutSeconds = 0.31f;

    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Image> m_mainPanel;
    engine::Ref<engine::Text> m_waveText;
    engine::Ref<engine::Text> m_winText;

    void Display(const Wave& wave);
    void Hide();
    bool IsShown() const;

protected:
    void Start() override;

private:
    engine::Tween m_tween;
    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold

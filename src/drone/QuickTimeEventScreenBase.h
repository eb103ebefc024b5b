#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace bridgehold {

// What both drone reward screens share: the video button's wait for a video, and the way out.
class QuickTimeEventScreenBase : public engine::Component {
public:
    static constexpr const char* WatchAdText = "Watch Ad";

    engine::Ref<engine::Button> m_watchAdButton;
    engine::Ref<engine::Text> m_watchAdText;

    // The event is over; the cycle of reward kinds moves on if `nextPayout`.
    void HideQTEScreen(bool nextPayout);

protected:
    // The video button as the video's readiness allows, and the screen's sound.
    void ShowVideoButton();
    // A click of the button runs the action for as long as the screen lives.
    void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action);
};

} // namespace bridgehold

#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/tutorial/TutorialCondition.h"
#include "src/tutorial/UiWindowType.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace bridgehold {

class AimingHighlight;

// The button was clicked since the step began waiting.
class ButtonClickCondition : public TutorialCondition {
public:
    engine::Ref<engine::Button> m_button;

    void StartCondition() override;

protected:
    bool CheckCondition() override { return m_clicked; }

private:
    engine::Subscription m_subscription;
    bool m_clicked = false;
};

// The window or mode is open, or with m_closed, it is not.
class WindowOpenCondition : public TutorialCondition {
public:
    UiWindowType m_window = UiWindowType::Shop;
    bool m_closed = false;

protected:
    bool CheckCondition() override;
};

// Never holds a step back: it teaches aiming by stopping the fight while the player does not
// aim by hand, with a tooltip and a glow saying where to hold, and lets it run while they do.
// The step after it must let time run again, since the step can end with time stopped.
class AimingCondition : public TutorialCondition {
public:
    engine::Ref<engine::SceneObject> m_tooltip;
    engine::Ref<AimingHighlight> m_highlight;

protected:
    bool CheckCondition() override;
};

} // namespace bridgehold

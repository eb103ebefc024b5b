#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

// The tutorial's short message with its confirm button, which puts it away.
class TutorialPopup : public engine::Component {
public:
    // Scene set-up: the panel shown and hidden, its text, its confirm button.
    engine::Ref<engine::SceneObject> m_panel;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Button> m_confirmButton;

    // Shows the text with a confirm button the player can press, whatever the tutorial locked.
    void ActivatePopup(const std::string& text);
    bool IsShown() const;
    // The text on screen; empty while the popup is hidden.
    std::string ShownText() const;

protected:
    void Start() override;

private:
    engine::Subscription m_confirm;
};

} // namespace bridgehold

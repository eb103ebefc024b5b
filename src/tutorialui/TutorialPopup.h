#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

class BlendController;

// The tutorial's short message with its confirm button, which puts it away. It stands in the
// upper half of the screen, or in the lower one while the highlight mask frames something the
// upper place would cover, so the message never hides what it asks the player to use.
class TutorialPopup : public engine::Component {
public:
    // Scene set-up: the panel shown and hidden (placed by its anchored position), its text, its
    // confirm button, the mask whose cut-out it keeps clear of, and its two places.
    engine::Ref<engine::SceneObject> m_panel;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Button> m_confirmButton;
    engine::Ref<BlendController> m_blend;
    glm::vec2 m_upperPlace{0.0f};
    glm::vec2 m_lowerPlace{0.0f};

    // Shows the text with a confirm button the player can press, whatever the tutorial locked.
    void ActivatePopup(const std::string& text);
    bool IsShown() const;
    // The text on screen; empty while the popup is hidden.
    std::string ShownText() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void PlaceClearOfTheCutOut() const;

    engine::Subscription m_confirm;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

// The screen after a lost wave. A tap anywhere on it hides it and lets play go on.
class LoseScreenView : public engine::Component {
public:
    static constexpr glm::vec4 WhiteColor{1, 1, 1, 1};
    static constexpr glm::vec4 BlankColor{1, 1, 1, 0};
    static constexpr const char* Headline = "SIMULATION FAILED\n";
    static constexpr const char* Info = "#press anywhere to restart#";

    bool IsLosePanelActive = false;

    engine::Ref<engine::SceneObject> m_mainObject;
    // Covers the whole screen.
    engine::Ref<engine::Button> m_playAgainButton;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_headlineText;
    engine::Ref<engine::Text> m_infoText;

    void LosePanelActive();
    void ActivateGame();

protected:
    void Start() override;

private:
    void SetInfoWidth(float width, float duration, bool hideWhenDone);

    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold

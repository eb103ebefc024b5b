#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

// The local rewarded video on screen: a full-screen countdown to the reward, with a close button
// that ends the video early and gives the reward up. A real ad service draws its own videos, so
// with one of those this never shows.
class VideoCountdownView : public engine::Component {
public:
    static constexpr const char* RewardInText = "REWARD IN ";
    static constexpr const char* CloseText = "CLOSE";

    engine::Ref<engine::SceneObject> m_screen;
    engine::Ref<engine::Text> m_countdownText;
    engine::Ref<engine::Button> m_closeButton;

    bool IsShown() const;

protected:
    void Start() override;
    void Update() override;
};

} // namespace bridgehold

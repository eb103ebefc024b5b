#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

namespace engine {
class Image;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace bridgehold {

// The settings screen's controls: two volume sliders and three switches, each changing its
// setting at once.
class SettingsPanelView : public engine::Component {
public:
    static constexpr glm::vec4 OnColor{0.30f, 0.72f, 0.32f, 1};
    static constexpr glm::vec4 OffColor{0.40f, 0.42f, 0.48f, 1};

    engine::Ref<engine::Slider> m_soundSlider;
    engine::Ref<engine::Slider> m_musicSlider;
    engine::Ref<engine::Toggle> m_notificationsToggle;
    engine::Ref<engine::Toggle> m_vibrationsToggle;
    engine::Ref<engine::Toggle> m_postFxToggle;
    // What the player sees of the controls: how full each slider's bar is, and on each switch
    // its colour and its "ON" or "OFF".
    engine::Ref<engine::Image> m_soundFill;
    engine::Ref<engine::Image> m_musicFill;

protected:
    void Start() override;

private:
    void ShowControls() const;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/presentation/IPanelView.h"

#include <string>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace bridgehold {

// The button of an interaction mode (grid upgrade, repair) in the bottom bar: a press enters the
// mode, the next one leaves it. While the mode is on the bars make room (the mode's own button
// stays to leave it), the button reads "EXIT" and the other mode's button is away.
class ToggleModeButtonView : public engine::Component, public IPanelView {
public:
    static constexpr float FlipSeconds = 0.11f;
    static constexpr const char* ExitText = "EXIT";
    static constexpr float OtherButtonHideSeconds = 0.31f;
    static constexpr float OtherButtonShowSeconds = 0.21f;

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::Image> m_buttonImage;
    std::string m_normalSprite;
    std::string m_exitSprite;
    // The other mode's button, away while this mode is on.
    engine::Ref<engine::RectTransform> m_otherModeButton;

    void Activate();
    void Deactivate();
    bool IsOpen() const override { return m_isActive; }
    void Close() override { Deactivate(); }

protected:
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    // The mode's start-up binds the button once what the mode drives is there.
    void BindButton();
    // The text and sprite of the mode being on ("EXIT") or off (`offText`).
    void ShowState(bool on, const std::string& offText);
    void HideOtherModeButton();
    void ShowOtherModeButton();
    void OnDestroy() override;

private:
    void Flip(bool on);

    bool m_isActive = false;
    engine::Tween m_flip;
    engine::Tween m_otherButtonSlide;
    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold

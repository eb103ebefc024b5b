#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace bridgehold {

// The settings panel's links: a feedback mail, the privacy policy and the terms of service, all
// settings of the build.
class SettingsContactPanelView : public engine::Component {
public:
    engine::Ref<engine::Button> m_contactUsButton;
    engine::Ref<engine::Button> m_privacyPolicyButton;
    engine::Ref<engine::Button> m_termOfServiceButton;

protected:
    void Start() override;
};

} // namespace bridgehold

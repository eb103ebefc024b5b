/*
 * Ties three buttons to links when the component starts. Each press looks up the running services,
 * builds the link from their settings and opens it, so a pressed button needs nothing stored in
 * this component.
 */
#include "src/outreach/SettingsContactPanelView.h"

#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "src/foundation/services/GameServices.h"
#include "src/outreach/FeedbackMail.h"

#include <functional>
#include <string>

namespace bridgehold {
namespace {

// The link is read when pressed, from the settings of the running game.
void OpenOnClick(engine::Component& owner, engine::Button* button,
                 std::function<std::string(const engine::ServiceSettings&)> link) {
    // A button that is not set is passed over, and the others still get their links.
    if (button == nullptr) {
        return;
    }
    owner.Keep(button->OnClick().Subscribe([link = std::move(link)] {
        // Without services there are no settings to build a link from, so the press does nothing.
        if (const engine::Services* services = GameServices()) {
            OpenLink(link(services->settings));
        }
    }));
}

} // namespace

void SettingsContactPanelView::Start() {
    OpenOnClick(*this, m_contactUsButton.Get(),
                [](const engine::ServiceSettings& settings) { return FeedbackMailLink(settings.contactEmail); });
    OpenOnClick(*this, m_privacyPolicyButton.Get(),
                [](const engine::ServiceSettings& settings) { return settings.privacyPolicyUrl; });
    OpenOnClick(*this, m_termOfServiceButton.Get(),
                [](const engine::ServiceSettings& settings) { return settings.termsOfServiceUrl; });
}

} // namespace bridgehold

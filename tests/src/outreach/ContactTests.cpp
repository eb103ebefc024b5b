/*
 * Checks the outgoing links of the settings panel and the version label beside them. Service
 * settings supply the addresses, the panel view ties them to its buttons, and the local URL opener
 * records what was opened, so nothing leaves the test. Services and their scope must be set up
 * before the views run, and the views need a frame before a click counts.
 */
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/services/LocalUrlOpener.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/foundation/services/GameServices.h"
#include "src/outreach/ApplicationVersionView.h"
#include "src/outreach/FeedbackMail.h"
#include "src/outreach/SettingsContactPanelView.h"
#include "tests/engine/core/EngineFixture.h"

namespace bridgehold {
namespace {

// Spaces become %20, the comma %2C and the question mark %3F, while the separators of the link
// itself stay as they are.
TEST(FeedbackMailTest, SubjectAndBodyArePercentEncoded) {
    EXPECT_EQ(FeedbackMailLink("help@example.org"),
              "mailto:help@example.org?subject=Vantorel%20Feedback&body=Noticed%20something%20dreadful%2C%20weird%20or"
              "%20wonderful%3F%20Tell%20us%20how%20u%20feel.");
}

// Each link comes from the build's settings; one that is not http(s) or mailto is refused and
// logged, and the others still open.
class ContactTest : public engine::testing::EngineTest {};

TEST_F(ContactTest, ContactLinksOpenTheBuildsPagesAndAForbiddenOneIsRefused) {
    engine::ServiceSettings settings;
    settings.contactEmail = "care@bridgehold.example";
    settings.privacyPolicyUrl = "javascript:alert(1)";
    settings.termsOfServiceUrl = "https://bridgehold.example/terms-of-service/";
    engine::Services services = engine::Services::Local(m_folder, settings);
    // The scope refers to the services, so it is declared after them and is gone before they are.
    GameServicesScope scope(m_engine, services);

    engine::SceneObject& panel = m_engine.CreateObject("SettingsContact");
    auto& contact = panel.AddComponent<SettingsContactPanelView>();
    engine::Button* buttons[3];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (auto*& button : buttons) {
        button = &m_engine.CreateObject("Link", &panel).AddComponent<engine::Button>();
    }
    contact.m_contactUsButton = engine::RefTo(*buttons[0]);
    contact.m_privacyPolicyButton = engine::RefTo(*buttons[1]);
    contact.m_termOfServiceButton = engine::RefTo(*buttons[2]);
    auto& version = panel.AddComponent<ApplicationVersionView>();
    version.m_text = engine::RefTo(m_engine.CreateObject("Version", &panel).AddComponent<engine::Text>());
    // Lets the views start with the references just assigned; the clicks come only afterwards.
    Frames(1);
    for (engine::Button* button : buttons) {
        button->OnClick().Invoke();
    }

    // The cast relies on Services::Local having installed the local opener. Three clicks leave two
    // entries, in the order of the clicks, and the refused one leaves no gap.
    const auto& opened = static_cast<const engine::LocalUrlOpener&>(*services.urlOpener).Opened();
    EXPECT_EQ(opened, (std::vector<std::string>{FeedbackMailLink("care@bridgehold.example"),
                                                "https://bridgehold.example/terms-of-service/"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Refused to open URL \"javascript:alert(1)\""));
    EXPECT_EQ(version.m_text->GetText(), engine::Application::Version());
    // Without this, a missing version would pass the comparison above as two equal empty strings.
    EXPECT_FALSE(version.m_text->GetText().empty());
}

} // namespace
} // namespace bridgehold

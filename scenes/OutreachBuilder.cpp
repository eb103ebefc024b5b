/*
 * Builds the rating panel on a canvas of its own, and the box of contact buttons with the version
 * label under a parent the caller supplies. The widgets are made first and then stored in the
 * views that drive them. The rating view is registered with the GlobalReferenceManager, while the
 * contact box is simply returned to the caller.
 */
#include "scenes/OutreachBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/UiBuild.h"
#include "src/outreach/ApplicationVersionView.h"
#include "src/outreach/RateUsPanelView.h"
#include "src/outreach/RateUsView.h"
#include "src/outreach/SettingsContactPanelView.h"
#include "src/presentation/GlobalReferenceManager.h"

namespace bridgehold::scenes {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kPanelColor{0.10f, 0.13f, 0.22f, 0.97f};
constexpr glm::vec4 kLinkColor{0.55f, 0.75f, 1, 1};

} // namespace

void BuildRateUs() {
    engine::SceneObject& canvas = MakeCanvas("RateUsCanvas", 45);
    engine::SceneObject& panel =
        MakeBox("RateUs", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {RateUsView::HiddenX, 0}, {900, 560});
    AddImage(panel, "", kPanelColor);
    auto& questions = panel.AddComponent<RateUsPanelView>();
    questions.m_mainPanel = engine::RefTo(*panel.GetComponent<engine::RectTransform>());
    questions.m_textOnPanel = engine::RefTo(
        AddText(MakeBox("Question", panel, {0.5f, 1}, {0.5f, 1}, {0, -70}, {820, 200}), "DO YOU LIKE OUR GAME?", 64, kWhite));
    // The two answers sit 400 apart and are 340 wide, which leaves a gap of 60 between them.
    questions.m_yesButton = engine::RefTo(MakeButton("RateUsYes", panel, {0.5f, 0}, {-200, 130}, {340, 140}, "YES", 60));
    questions.m_noButton = engine::RefTo(MakeButton("RateUsNo", panel, {0.5f, 0}, {200, 130}, {340, 140}, "NO", 60));

    // This view sits on the canvas and not on the panel, so switching the panel off below leaves
    // the view's own object active.
    auto& view = canvas.AddComponent<RateUsView>();
    view.m_rateUsObject = panel.GetRef();
    view.m_rateUsRect = questions.m_mainPanel;
    view.m_rateUsPanelView = engine::RefTo(questions);
    panel.SetActive(false);
    StagedManager<GlobalReferenceManager>("GlobalReferenceManager").m_rateUS = engine::RefTo(view);
}

engine::SceneObject& BuildSettingsContact(engine::SceneObject& parent) {
    engine::SceneObject& box = MakeBox("SettingsContact", parent, {0.5f, 0}, {0.5f, 0}, {0, 40}, {900, 360});
    auto& contact = box.AddComponent<SettingsContactPanelView>();
    contact.m_contactUsButton =
        engine::RefTo(MakeButton("ContactUs", box, {0.5f, 1}, {0, -70}, {600, 120}, "CONTACT US", 52));
    // The two lower links are 450 apart and 420 wide, so 30 units stay free between them.
    contact.m_privacyPolicyButton =
        engine::RefTo(MakeButton("PrivacyPolicy", box, {0.5f, 1}, {-225, -200}, {420, 100}, "PRIVACY POLICY", 40));
    contact.m_termOfServiceButton =
        engine::RefTo(MakeButton("TermsOfService", box, {0.5f, 1}, {225, -200}, {420, 100}, "TERMS OF SERVICE", 40));
    auto& version = box.AddComponent<ApplicationVersionView>();
    // No wording is set here; the view gets the reference to the label.
    version.m_text =
        engine::RefTo(AddText(MakeBox("Version", box, {0.5f, 0}, {0.5f, 0}, {0, 10}, {600, 60}), "", 36, kLinkColor));
    return box;
}

} // namespace bridgehold::scenes

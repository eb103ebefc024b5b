/*
 * Runs the tutorial's mask, popup, aiming highlight and arrow in a small scene and compares where
 * they land on the screen. The main fixture sets up a camera with two viewpoints, a box in place
 * of a tower and one button, then builds the tutorial's pieces beside them. Tests point the mask
 * at the box or the button, move the view or the control, and expect the cut-out on a rectangle
 * worked out apart from the mask; the popup in turn has to keep clear of that cut-out. Screen size
 * and time scale are static settings, so they are put back after use.
 */
#include "scenes/TutorialUiBuilder.h"

#include "assets/GeneratedArt.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CutOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiPointer.h"
#include "scenes/UiBuild.h"
#include "scenes/templates/TutorialArrowTemplate.h"
#include "src/camera/CameraManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/tutorialui/AimingHighlight.h"
#include "src/tutorialui/BlendController.h"
#include "src/tutorialui/ScreenRenderBounds.h"
#include "src/tutorialui/TutorialPopup.h"
#include "tests/engine/core/EngineFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <optional>

namespace bridgehold::testing {
namespace {

using engine::UiRect;

using TutorialPiecesTest = engine::testing::EngineTest;

TEST_F(TutorialPiecesTest, ScreenRenderBoundsFrameTheProjectedCornersAroundTheProjectedCentre) {
    struct Case {
        bool orthographic;
        glm::vec3 centre;
        glm::vec3 size;
        ScreenRenderBounds expected;
        const char* why;
    };
    // The camera sits at the origin looking along +z onto the 1080 x 1920 screen. Orthographic
    // with half height 5: 192 pixels a unit. Perspective with 90 degrees: the near face at
    // z = 9 spans 960 / 9 pixels a unit in both directions, the screen's pixels being square.
    const Case cases[] = {
        {true, {0, 0, 10}, {2, 1, 4}, {{540, 960}, 384, 192}, "centred, depth does not count"},
        {true, {0, 2, 10}, {1, 1, 1}, {{540, 960 + 384}, 192, 192}, "above the middle"},
        {false, {0, 0, 10}, {2, 2, 2}, {{540, 960}, 2 * 960 / 9.0f, 2 * 960 / 9.0f}, "the near face is the widest"},
    };
    for (const Case& c : cases) {
        // Each case gets a new camera, left unmoved at the origin. Those of earlier cases stay in
        // the scene but do not matter, as the camera to use is passed in.
        engine::Camera& camera = m_engine.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetOrthographic(c.orthographic);
        // The angle counts only in the perspective case. The tangent of 45 degrees is 1, so at z =
        // 9 half the screen's height covers 9 units, and a face 2 units wide comes to 2 * 960 / 9,
        // about 213 pixels.
        camera.SetFieldOfView(90);
        const ScreenRenderBounds bounds = CalculateScreenRenderBounds(camera, c.centre, c.size);
        EXPECT_NEAR(bounds.position.x, c.expected.position.x, 1e-2f) << c.why;
        EXPECT_NEAR(bounds.position.y, c.expected.position.y, 1e-2f) << c.why;
        EXPECT_NEAR(bounds.width, c.expected.width, 1e-2f) << c.why;
        EXPECT_NEAR(bounds.height, c.expected.height, 1e-2f) << c.why;
    }
}

// The tutorial's pieces as the gameplay scene builds them, with a camera rig that can glide
// between two viewpoints, a tower-like box in the world and a button on the HUD.
class TutorialUiTest : public engine::testing::EngineTest {
protected:
    TutorialUiTest() {
        // Set before anything is built, because the expected pixels below hold for the logical
        // size, whatever size an earlier test left behind.
        engine::Screen::SetSize({engine::Screen::kLogicalWidth, engine::Screen::kLogicalHeight});
        m_references = &CreateObject("References").AddComponent<GlobalReferenceManager>();
        m_rig = &CreateObject("Rig");
        m_camera = &m_rig->AddComponent<engine::Camera>();
        m_cameras = &CreateObject("Cameras").AddComponent<CameraManager>();
        m_cameras->SetCamera(*m_rig);
        AddViewpoint(CameraMode::Main, {0, 12, -20});
        AddViewpoint(CameraMode::GridMode, {8, 25, -6});

        m_tower = &CreateObject("Tower");
        m_tower->GetTransform().SetPosition({1, 1, 2});
        m_collider = &m_tower->AddComponent<engine::BoxCollider>();
        m_collider->SetSize({2, 3, 2});

        engine::SceneObject& hud = scenes::MakeCanvas("Hud", 10);
        m_button = &scenes::MakeButton("NextWave", hud, {0.5f, 0}, {0, 100}, {400, 140}, "NEXT", 40);
        scenes::AddImage(m_button->Object(), assets::ArtNames::kButton, {1, 1, 1, 1});

        // The tutorial's pieces come last and take the registry made above. The optional lets them
        // wait until the constructor's body has made it.
        m_ui.emplace(scenes::BuildTutorialUi(*m_references));
        Frames(2);
    }
    ~TutorialUiTest() override { engine::Screen::SetSize({engine::Screen::kLogicalWidth, engine::Screen::kLogicalHeight}); }

    engine::SceneObject& CreateObject(const char* name) { return m_engine.CreateObject(name); }

    void AddViewpoint(CameraMode mode, glm::vec3 position) {
        engine::SceneObject& viewpoint = CreateObject("Viewpoint");
        viewpoint.GetTransform().SetPosition(position);
        viewpoint.GetTransform().LookAt({0, 0, 4});
        m_cameras->SetViewpoint(mode, viewpoint);
        // Only the main viewpoint turns the rig, so the tests start out looking along it. Adding
        // the grid viewpoint leaves the view as it is.
        if (mode == CameraMode::Main) {
            m_rig->GetTransform().SetRotation(viewpoint.GetTransform().Rotation());
        }
    }

    BlendController& Blend() const { return m_ui->blend; }
    // The rectangle is an optional and is read unchecked, so ask for it only while the cut-out is
    // on the screen.
    UiRect Hole() const { return *Blend().m_cutOut->ScreenRect(); }
    // Worked out anew at each call from the camera as it stands, which is why it can be compared
    // in the middle of a glide. A centre at x = 540 with a width of 384 gives edges at 348 and
    // 732.
    UiRect TowerOnScreen() const {
        const ScreenRenderBounds bounds =
            CalculateScreenRenderBounds(*m_camera, m_tower->GetTransform().Position(), m_collider->Size());
        const glm::vec2 half(bounds.width * 0.5f, bounds.height * 0.5f);
        return {bounds.position - half, bounds.position + half};
    }
    // Presses and lifts at one point with no frame between, so a click has to be counted by the
    // time this returns.
    void Tap(glm::vec2 point) {
        engine::UiPointer finger;
        finger.Down(point);
        finger.Up(point);
    }

    GlobalReferenceManager* m_references = nullptr;
    engine::SceneObject* m_rig = nullptr;
    engine::Camera* m_camera = nullptr;
    CameraManager* m_cameras = nullptr;
    engine::SceneObject* m_tower = nullptr;
    engine::BoxCollider* m_collider = nullptr;
    engine::Button* m_button = nullptr;
    std::optional<scenes::TutorialUi> m_ui;
};

// The two rectangles are reached by different sums in floating point, so each edge may differ by a
// twentieth of a pixel.
void ExpectSameRect(const UiRect& actual, const UiRect& expected, const char* why) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.05f) << why;
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.05f) << why;
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.05f) << why;
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.05f) << why;
}

TEST_F(TutorialUiTest, TheMaskStartsHiddenAndIsTheRegistrysBlendController) {
    EXPECT_EQ(m_references->BlendController(), &Blend());
    EXPECT_FALSE(Blend().isBlendEnabled());
    EXPECT_FALSE(Blend().ShownTarget());
    for (const auto& selectable : m_references->AllSelectables()) {
        EXPECT_NE(selectable.Get(), Blend().m_blendButton.Get()) << "the control locks leave the mask's button alone";
    }
}

TEST_F(TutorialUiTest, AMaskOnAWorldObjectFollowsItWhileTheCameraGlides) {
    Blend().EnableBlendMask(*m_collider);
    ASSERT_TRUE(Blend().isBlendEnabled());
    EXPECT_EQ(Blend().m_cutOutMask->HoleSprite(), assets::ArtNames::kCutOut);
    // Read before any frame has run: enabling the mask has to fit the cut-out by itself and not
    // leave it to the next update.
    const UiRect start = Hole();
    ExpectSameRect(start, TowerOnScreen(), "fitted at once");

    m_cameras->MoveTo(CameraMode::GridMode);
    // The check stands before the frame, so the first pass sees the glide just ordered and the
    // result of the fourteenth frame is checked after the loop. The glide must be over by then.
    for (int frame = 0; frame < 14; ++frame) {
        ExpectSameRect(Hole(), TowerOnScreen(), "on the tower in every step of the glide");
        Frames(1);
    }
    EXPECT_FALSE(m_cameras->IsMoving());
    ExpectSameRect(Hole(), TowerOnScreen(), "on the tower where the glide ends");
    // Without this the test would prove nothing if the glide left the tower at the same place on
    // the screen, since a cut-out that never moved would then pass.
    EXPECT_GT(glm::distance(Hole().Center(), start.Center()), 50) << "the tower moved on the screen";

    const std::optional<BlendTarget> target = Blend().ShownTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->kind, BlendTarget::Kind::WorldObject);
    EXPECT_EQ(target->name, "Tower");
    EXPECT_NEAR(glm::distance(target->screenPoint, TowerOnScreen().Center()), 0, 0.05f);

    // Hidden, it no longer follows: the cut-out stays opened past the screen.
    Blend().DisableBlendMask();
    const glm::vec2 opened = Blend().m_cutOut->SizeDelta();
    m_cameras->MoveTo(CameraMode::Main);
    Frames(14);
    EXPECT_EQ(Blend().m_cutOut->SizeDelta(), opened);
}

TEST_F(TutorialUiTest, AMaskOnAControlCutsTheControlsShapeAndLetsItsTouchesThrough) {
    Blend().EnableBlendMask(*m_button->Object().GetComponent<engine::RectTransform>());
    const UiRect control = *m_button->Object().GetComponent<engine::RectTransform>()->ScreenRect();
    ExpectSameRect(Hole(), control, "the cut-out is the control's rectangle");
    EXPECT_EQ(Blend().m_cutOutMask->HoleSprite(), assets::ArtNames::kButton) << "and its image's shape";
    const std::optional<BlendTarget> target = Blend().ShownTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->kind, BlendTarget::Kind::Button);
    EXPECT_EQ(target->name, "NextWave");

    int clicks = 0;
    int strayTouches = 0;
    // The components keep the subscriptions and outlive this body, but the counters are its
    // locals, so the taps must all happen within it.
    m_button->Keep(m_button->OnClick().Subscribe([&] { ++clicks; }));
    Blend().Keep(Blend().OnBlendClick.Subscribe([&] { ++strayTouches; }));
    EXPECT_EQ(Blend().m_dimming->Color().a, 0) << "clear until a stray touch";
    Tap(control.Center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strayTouches, 0);
    // The button sits near the bottom edge, 140 high, so a touch at y = 1500 falls well outside
    // the cut-out.
    Tap({540, 1500});
    EXPECT_EQ(clicks, 1) << "the mask takes a touch beside the cut-out";
    EXPECT_EQ(strayTouches, 1);
    EXPECT_EQ(Blend().m_dimming->Color(), glm::vec4(0, 2 / 255.0f, 94 / 255.0f, 205 / 255.0f));

    // A control that slides in with its window after the mask came on is followed.
    auto& rect = *m_button->Object().GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(0, 300));
    Frames(1);
    ExpectSameRect(Hole(), *rect.ScreenRect(), "on the control where it went");

    // A control without an image of its own takes the default shape.
    engine::RectTransform& label = *m_button->Object().FindChild("Label")->GetComponent<engine::RectTransform>();
    // The mask goes straight from the button to its label without being disabled first, so the
    // shape and the name must both be replaced and not carried over.
    Blend().EnableBlendMask(label);
    EXPECT_EQ(Blend().m_cutOutMask->HoleSprite(), assets::ArtNames::kCutOut);
    EXPECT_EQ(Blend().ShownTarget()->name, "Label");

    Blend().DisableBlendMask();
    EXPECT_FALSE(Blend().isBlendEnabled());
    EXPECT_FALSE(Blend().ShownTarget());
    // Only the alpha returns to 0; red, green and blue stay as the stray touch left them.
    EXPECT_EQ(Blend().m_dimming->Color(), glm::vec4(0, 2 / 255.0f, 94 / 255.0f, 0));
    // That is 2260 by 3940. Half of it, 1130 by 1970, is more than the whole screen of 1080 by
    // 1920, so the hole reaches past the edges from whatever point on the screen it is centred on.
    EXPECT_EQ(Blend().m_cutOut->SizeDelta(), glm::vec2(2 * 1080 + 100, 2 * 1920 + 100));
    EXPECT_EQ(Blend().m_cutOutMask->HoleSprite(), assets::ArtNames::kCutOut);
}

TEST_F(TutorialUiTest, ThePopupShowsItsTextUntilItsConfirmButtonIsPressed) {
    TutorialPopup& popup = m_ui->popup;
    EXPECT_FALSE(popup.IsShown());
    popup.m_confirmButton->SetInteractable(false);  // as the tutorial's control locks leave it
    popup.ActivatePopup("Drag a tower onto its twin!");
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.ShownText(), "Drag a tower onto its twin!");
    EXPECT_EQ(popup.m_confirmButton->Object().Name(), "TutorialPopupConfirm");
    // Showing the popup has to unlock its button again, or the player could not close it and the
    // tap below would do nothing.
    ASSERT_TRUE(popup.m_confirmButton->IsInteractable());
    Tap(popup.m_confirmButton->Object().GetComponent<engine::RectTransform>()->ScreenRect()->Center());
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(popup.ShownText(), "");
}

TEST_F(TutorialUiTest, ThePopupStandsClearOfWhatTheMaskFrames) {
    TutorialPopup& popup = m_ui->popup;
    // Read through a lambda because the panel moves during the test, while `upper` below keeps a
    // copy of its place with no mask on.
    const auto panel = [&] { return *popup.m_panel->GetComponent<engine::RectTransform>()->ScreenRect(); };
    popup.ActivatePopup("Open the SHOP!");
    const UiRect upper = panel();

    // A control behind the upper place sends the popup down, at once and as the control moves.
    auto& control = *m_button->Object().GetComponent<engine::RectTransform>();
    // The button is anchored to the bottom edge, so its anchored y is also its height on the
    // screen. Taking the panel's centre for it makes the two overlap for certain.
    control.SetAnchoredPosition(glm::vec2(0, upper.Center().y));
    Blend().EnableBlendMask(control);
    Frames(1);
    EXPECT_LT(panel().max.y, Hole().min.y) << "below the cut-out";
    popup.ActivatePopup("Buy a turret.");
    // No frame runs after the second message, so the popup must be placed by the call itself and
    // not jump up for a frame.
    EXPECT_LT(panel().max.y, Hole().min.y) << "a new message comes where the old one was moved";

    // This is where the fixture first put the button, far below the panel's upper place.
    control.SetAnchoredPosition({0, 100});
    Frames(1);
    ExpectSameRect(panel(), upper, "back up once the control is clear of it");
    Blend().DisableBlendMask();
    Frames(1);
    ExpectSameRect(panel(), upper, "and without a mask");
}

TEST_F(TutorialUiTest, TheAimingHighlightPulsesOnRealTimeAndLetsTheFingerThrough) {
    AimingHighlight& highlight = m_ui->aimingHighlight;
    EXPECT_FALSE(highlight.Object().ActiveInHierarchy());
    engine::Time::SetTimeScale(0);  // the tutorial stops the game while it asks for aiming
    highlight.Play();
    Frames(10);
    EXPECT_TRUE(highlight.IsPlaying());
    // Ten frames at time scale 0 would leave the scale at 1 if the beat ran on game time.
    EXPECT_GT(highlight.GetTransform().LocalScale().x, 1.05f) << "it beats while the game stands";
    const glm::vec2 centre = highlight.Object().GetComponent<engine::RectTransform>()->ScreenRect()->Center();
    m_ui->aimingTooltip.SetActive(true);
    // Asked at the highlight's centre with both the highlight and the tooltip on, so one that
    // caught the pointer there would fail it.
    EXPECT_FALSE(engine::IsPointerOverUi(centre)) << "neither takes touches";
    highlight.Stop();
    EXPECT_FALSE(highlight.IsPlaying());
    EXPECT_FALSE(highlight.Object().ActiveInHierarchy());
    // Stopped in the middle of a beat, the highlight must go back to exactly its own size, so the
    // next play does not begin enlarged.
    EXPECT_EQ(highlight.GetTransform().LocalScale(), glm::vec3(1));
    // The time scale is set on the engine's static clock and not on an object of this test; left
    // at 0 it would hold back whatever later runs on game time.
    engine::Time::SetTimeScale(1);
}

TEST_F(TutorialPiecesTest, TheArrowPointsDownAndRightAtTheTowerWithTheTutorialsTurn) {
    scenes::RegisterTutorialArrowTemplate();
    engine::SceneObject& arrow = engine::Instantiate(scenes::kTutorialArrowTemplate);
    arrow.GetTransform().SetPosition({-5, 5, 0});
    arrow.GetTransform().SetLocalEulerAngles({-45, 90, 0});
    // The tip is the point half a unit up the head's own y axis, carried into the world with the
    // head's position, turn and scale.
    const glm::vec3 tip = arrow.FindChild("Head")->GetTransform().TransformPoint({0, 0.5f, 0});
    const glm::vec3 tail = arrow.FindChild("Shaft")->GetTransform().Position();
    const glm::vec3 pointing = glm::normalize(tip - tail);
    // Both vectors have length 1, so a distance near 0 means the same direction, here about
    // (0.707, -0.707, 0).
    EXPECT_NEAR(glm::distance(pointing, glm::normalize(glm::vec3(1, -1, 0))), 0, 1e-4f);
    // The arrow's origin is its tip, so turning it swings the shaft about the point it marks.
    EXPECT_NEAR(glm::distance(tip, glm::vec3(-5, 5, 0)), 0, 1e-4f) << "its tip is where it is placed";
}

} // namespace
} // namespace bridgehold::testing

/*
 * Checks the loading screen, the script that drives it and the manager that creates the overlay.
 * The view animates a wheel and a logo, the script waits for the logo before loading the gameplay
 * scene and passes the progress on to the view, and later it removes the loading scene once the
 * game reports itself ready. Time passes only through the frames that the tests run, at sixty to
 * the second, so the frame counts are chosen to fall just before or after each deadline.
 */
#include "src/foundation/lifecycle/LoadingManager.h"
#include "src/foundation/lifecycle/LoadingScreenView.h"
#include "src/foundation/lifecycle/LoadingScript.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"

namespace bridgehold {
namespace {

class LoadingTest : public engine::testing::EngineTest {
protected:
    // Builds the screen by hand, with its parts as children, and connects the references before
    // any frame runs.
    LoadingTest() {
        engine::SceneObject& screen = m_engine.CreateObject("Screen");
        m_view = &screen.AddComponent<LoadingScreenView>();
        m_wheel = &m_engine.CreateObject("Wheel", &screen).AddComponent<engine::Image>();
        m_logo = &m_engine.CreateObject("Logo", &screen).AddComponent<engine::Image>();
        m_background = &m_engine.CreateObject("Background", &screen).AddComponent<engine::Image>();
        m_text = &m_engine.CreateObject("Progress", &screen).AddComponent<engine::Text>();
        m_view->m_loadindWheel = engine::RefTo(*m_wheel);
        m_view->m_logo = engine::RefTo(*m_logo);
        m_view->m_logoBg = engine::RefTo(*m_background);
        m_view->m_loadingProgres = engine::RefTo(*m_text);
    }

    LoadingScreenView* m_view;
    engine::Image* m_wheel;
    engine::Image* m_logo;
    engine::Image* m_background;
    engine::Text* m_text;
};

// Rounding is to the nearest whole per cent with halves going up: 0.005 is 0.5 % and shows 1%,
// while 0.004 shows 0%.
TEST_F(LoadingTest, ProgressShowsAWholeRoundedPercentage) {
    const std::pair<float, const char*> cases[] = {{0.0f, "0%"}, {0.004f, "0%"}, {0.005f, "1%"},
                                                   {0.499f, "50%"}, {0.994f, "99%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : cases) {
        m_view->ChangeProgres(progress);
        EXPECT_EQ(m_text->GetText(), text) << progress;
    }
}

// The checks fall at about 0.5 s, 1.2 s and 2.2 s, which fits a turn of one second filling and one
// second emptying.
TEST_F(LoadingTest, TheWheelFillsClockwiseThenEmptiesCounterClockwiseAndTurnsAgain) {
    Frames(1);
    EXPECT_FALSE(m_view->m_loadingTweenActive) << "the first frame begins a turn";
    Frames(30);
    EXPECT_TRUE(m_wheel->FillClockwise());
    EXPECT_GT(m_wheel->FillAmount(), 0.3f);
    Frames(40);
    EXPECT_FALSE(m_wheel->FillClockwise()) << "emptying after the first second";
    Frames(60);
    EXPECT_TRUE(m_wheel->FillClockwise()) << "the next turn has begun";
}

// StartLoading also blanks the text and empties the wheel. The checks come after 56, 96 and 146
// frames, so at about 0.93 s, 1.6 s and 2.43 s. The second lies right at the end of the two fades,
// 0.9 s + 0.7 s.
TEST_F(LoadingTest, TheLogoSequenceFadesInThenOutAndHidesTheBackground) {
    m_view->StartLoading();
    EXPECT_EQ(m_background->Color(), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(m_text->GetText(), "");
    EXPECT_EQ(m_wheel->FillAmount(), 0.0f);
    Frames(56);
    EXPECT_EQ(m_background->Color(), glm::vec4(1, 1, 1, 1)) << "0.9 s to white";
    Frames(40);
    EXPECT_EQ(m_logo->Color(), glm::vec4(1, 1, 1, 1)) << "then 0.7 s for the logo";
    Frames(50);
    EXPECT_EQ(m_logo->Color().a, 0.0f);
    EXPECT_FALSE(m_background->Object().ActiveSelf());
}

TEST_F(LoadingTest, TheLoadingScriptLoadsTheGameplaySceneNextToItself) {
    bool built = false;
    // Of the three build steps only the last sets the flag, so the flag proves that the recipe ran
    // to its end.
    m_engine.Scenes().Register(LoadingScript::kGameplayScene,
                               engine::SceneRecipe{{[] {}, [] {}, [&] { built = true; }}});
    m_engine.CreateObject("Script").AddComponent<LoadingScript>().loadingScreenView = engine::RefTo(*m_view);
    // 239 frames are 3.98 s, just short of the four seconds. Two more pass the limit, and another
    // three are enough for the three steps of the scene.
    Frames(239);
    EXPECT_EQ(m_engine.Scenes().GetScene(LoadingScript::kGameplayScene), nullptr) << "four seconds of logo first";
    Frames(2);
    EXPECT_EQ(m_text->GetText(), "0%") << "the progress is shown at once";
    Frames(3);
    EXPECT_TRUE(built);
    EXPECT_EQ(m_text->GetText(), "100%");
    EXPECT_EQ(m_engine.Scenes().ActiveScene()->Name(), LoadingScript::kGameplayScene);
}

// The script asks isGameLoaded repeatedly, and as long as the answer is false the loading scene
// stays, here for ten seconds. After the answer changes, 29 frames are 0.48 s, too early in any
// case, and 45 frames are 0.75 s, past the longest wait of 0.2 s + 0.5 s.
TEST_F(LoadingTest, TheLoadingSceneGoesHalfASecondAfterTheGameIsLoaded) {
    m_engine.Scenes().Register(LoadingScript::kGameplayScene, engine::SceneRecipe{{[] {}}});
    m_engine.Scenes().CreateScene(LoadingScript::kLoadingScene);
    bool gameLoaded = false;
    auto& script = m_engine.CreateObject("Script").AddComponent<LoadingScript>();
    script.loadingScreenView = engine::RefTo(*m_view);
    script.isGameLoaded = [&gameLoaded] { return gameLoaded; };
    Frames(600);
    ASSERT_NE(m_engine.Scenes().GetScene(LoadingScript::kLoadingScene), nullptr) << "it waits for the game";

    gameLoaded = true;
    Frames(29);
    EXPECT_NE(m_engine.Scenes().GetScene(LoadingScript::kLoadingScene), nullptr) << "half a second at least";
    Frames(16);
    EXPECT_EQ(m_engine.Scenes().GetScene(LoadingScript::kLoadingScene), nullptr)
        << "the next check within 0.2 s, then half a second";
}

// The holder stays inactive until the overlay recipe and the parent are set, because the overlay
// is built as soon as the manager becomes active. The counter shows that the recipe ran once.
TEST_F(LoadingTest, TheOverlayIsCreatedOnceUnderItsParentAndTakenAway) {
    engine::SceneObject& parent = m_engine.CreateObject("Canvas");
    int built = 0;
    engine::SceneObject& holder = m_engine.CreateObject("Loading");
    holder.SetActive(false);
    auto& manager = holder.AddComponent<LoadingManager>();
    manager.m_loadingScreen = {"LoadingScreen", [&](engine::SceneObject&) { ++built; }};
    manager.m_Parent = parent.GetRef();
    holder.SetActive(true);
    ASSERT_EQ(built, 1);
    ASSERT_TRUE(manager.m_loadingScreenOnScene);
    EXPECT_EQ(manager.m_loadingScreenOnScene.Get()->GetTransform().Parent(), &parent);

    manager.DestroyLoadingScreen();
    // The destroyed overlay is given a frame to go, after which the manager's reference to it must
    // read as empty.
    Frames(1);
    EXPECT_FALSE(manager.m_loadingScreenOnScene);
    EXPECT_FALSE(manager.m_loadingScreenActive);
}

} // namespace
} // namespace bridgehold

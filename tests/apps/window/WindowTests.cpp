/*
 * Checks what the game puts on screen, from the arithmetic of the letterbox and the rules of the
 * command line up to finished pictures. Some picture tests work in process: they construct a
 * WindowFrontEnd, fill the current engine with BuildTestScene, run frames, write a PNG and read it
 * back with ReadPng. Others start the real binary and judge its exit status, its replies and the
 * files it leaves. The front end has to exist before the scene is built, and a frame has to be
 * drawn before a screenshot can be taken. Pixels are compared with each other or with wide limits,
 * not with stored pictures.
 */
#include "apps/bridgehold/WindowFrontEnd.h"
#include "assets/GeneratedArt.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ShaderNames.h"
#include "engine/render/gl/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/EnemiesBuilder.h"
#include "tests/apps/window/WindowFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace bridgehold {
namespace {

using glm::ivec2;
using testing::TestFolder;
using testing::kNotBlank;
using testing::kTopBarRows;
using testing::Picture;
using testing::ReadPng;
using testing::WindowTest;

// The middle of the screen, below the top bar.
constexpr int kMiddleTop = 200;
// The end is exclusive, so the two constants select rows 200 to 799, clear of the 75 rows that the
// test scene's top bar covers.
constexpr int kMiddleBottom = 800;

// The picture keeps the 1080 to 1920 shape of the logical screen and the spare window space is
// split evenly. A window of 1000 x 960 holds a picture 540 wide, which leaves 460 columns and puts
// origin.x at 230; at 540 x 1200 the spare 240 rows put origin.y at 120. A window of 0 x 0 still
// gets a size of 1 x 1 rather than zero.
TEST(Letterbox, FitsThePortraitScreenCentredWithBarsOnTheLongSides) {
    struct Case {
        ivec2 window;
        ivec2 origin;
        ivec2 size;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{1000, 960}, {230, 0}, {540, 960}},
        {{540, 1200}, {0, 120}, {540, 960}},
        {{1080, 1920}, {0, 0}, {1080, 1920}},
        {{0, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        const engine::Letterbox box = engine::Letterbox::Fit(c.window);
        EXPECT_EQ(box.origin, c.origin) << c.window.x << " x " << c.window.y;
        EXPECT_EQ(box.size, c.size) << c.window.x << " x " << c.window.y;
    }
}

// Window y counts down from the top and logical y counts up from the bottom. With the bars 230
// wide and two logical units to a pixel, x = 500 becomes (500 - 230) * 2 = 540 and y = 480 becomes
// 1920 - 960 = 960. On the left bar, x = 10 would give -440, which is clamped to 0.
TEST(Letterbox, TurnsWindowPixelsIntoLogicalPointsWithYUp) {
    const engine::Letterbox box = engine::Letterbox::Fit({1000, 960});
    EXPECT_EQ(box.ToLogical({500, 480}, 960), glm::vec2(540, 960));
    EXPECT_EQ(box.ToLogical({230, 0}, 960), glm::vec2(0, 1920)) << "the top-left corner of the picture";
    EXPECT_EQ(box.ToLogical({770, 960}, 960), glm::vec2(1080, 0));
    EXPECT_EQ(box.ToLogical({10, 480}, 960), glm::vec2(0, 960)) << "a point on a bar is pulled onto the screen";
}

TEST(CommandLine, TakesScreenshotOptionsForTheWindowOnly) {
    const CommandLine options = ParseCommandLine({"--screenshot", "shot.png", "--frames", "600", "--seed", "4"});
    EXPECT_EQ(options.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(options.frames, 600);
    // Without --frames a screenshot run lasts a single frame.
    EXPECT_EQ(ParseCommandLine({"--screenshot", "shot.png"}).frames, 1);
    EXPECT_TRUE(ParseCommandLine({"--screenshot", "shot.png", "--draw-command-ends"}).drawCommandEnds);
    // Each entry breaks a rule: a screenshot needs a file name and goes with neither --headless
    // nor --script, --frames needs a screenshot and a positive whole number, and
    // --draw-command-ends is refused on its own and in a headless run.
    const std::vector<std::vector<std::string>> refused = {
        {"--headless", "--screenshot", "shot.png"},
        {"--screenshot", "shot.png", "--script", "play.txt"},
        {"--frames", "10"},
        {"--screenshot", "shot.png", "--frames", "0"},
        {"--screenshot", "shot.png", "--frames", "many"},
        {"--screenshot"},
        {"--draw-command-ends"},
        {"--headless", "--script", "play.txt", "--draw-command-ends"},
    };
    for (const auto& arguments : refused) {
        EXPECT_THROW(ParseCommandLine(arguments), CommandLineError) << arguments.front() << " ...";
    }
}

// Each frame, a crowd of sprite-sheet quads drawn in one instanced draw, each showing a frame of
// its own, the way the enemies are drawn.
class SpriteCrowd final : public engine::Component {
public:
    static constexpr int kColumns = 20;
    static constexpr int kRows = 10;

    // Works out the placement and sheet window of all 200 quads once, since nothing in the crowd
    // moves; Update only submits them again.
    SpriteCrowd() : m_mesh(engine::MakeQuad(0.5f, 0.5f)), m_material(std::make_shared<engine::Material>(engine::ShaderNames::kSpriteSheet)) {
        m_material->SetTextureName(assets::ArtNames::EnemySheet(0));
        m_material->SetInstancingEnabled(true);
        // The index has to be that of the sheet named above, or the windows would cut the texture
        // at the wrong places. The count must not be zero, as it is used as a divisor here and in
        // the modulo below.
        const int frames = scenes::EnemySheetFrames()[0];
        const float frameWidth = 1.0f / static_cast<float>(frames);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // The grid runs from x = -4.75 to 4.75 and from y = -2.5 to 1.1. At z = -3 it
                // stands between the camera at z = -10 and the box, whose near face is at z =
                // -1.5.
                m_matrices.push_back(glm::translate(glm::mat4(1.0f), glm::vec3(-4.75f + 0.5f * column, -2.5f + 0.4f * row, -3.0f)));
                // The first two numbers are the size of the window in the sheet and the last two
                // its offset. The height of 0.5 picks one of the sheet's two rows. With 4 frames,
                // column 5 shows frame 5 % 4 = 1, so its window starts at 0.25.
                m_windows.emplace_back(frameWidth, 0.5f, frameWidth * static_cast<float>(column % frames), 0.5f);
            }
        }
        // Entry i belongs to matrix i, so both vectors must be filled in the same order and to the
        // same length.
        m_properties.SetVectorArray("_MainTex_UV", m_windows);
    }

protected:
    void Update() override {
        engine::Graphics::DrawMeshInstanced(m_mesh, m_material, m_matrices, static_cast<int>(m_matrices.size()), 0, &m_properties);
    }

private:
    std::shared_ptr<const engine::Mesh> m_mesh;
    std::shared_ptr<engine::Material> m_material;
    std::vector<glm::mat4> m_matrices;
    std::vector<glm::vec4> m_windows;
    engine::MaterialPropertyBlock m_properties;
};

// A small battlefield and top bar of our own: a lit box under a camera, a crowd of sprites and
// a canvas with a bar, an icon and a label, drawn through the window front end.
void BuildTestScene() {
    // Objects go into whichever engine is current, which is why the tests construct their
    // WindowFrontEnd before calling this function.
    engine::Engine& engine = engine::Engine::Current();
    engine.Scenes().CreateScene("WindowTest");
    engine.Scenes().SetActiveScene("WindowTest");

    engine::SceneObject& cameraObject = engine::CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 3, -10});
    cameraObject.GetTransform().LookAt({0, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // A flat background matters to the screen effect test, which expects two sky pixels to be
    // exactly equal while the effect is off.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor({0.35f, 0.55f, 0.85f, 1});

    auto lit = std::make_shared<engine::Material>(engine::ShaderNames::kLit);
    lit->SetColor({1.0f, 0.5f, 0.1f, 1});
    engine::CreateObject("Box").AddComponent<engine::MeshRenderer>(engine::MakeBox({3, 3, 3}), lit);
    engine::CreateObject("Crowd").AddComponent<SpriteCrowd>();

    engine::SceneObject& canvas = engine::CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    // The pivot is the top left corner, so a position is the offset of that corner from the anchor
    // and negative y goes down. Each object gets its RectTransform here, before the caller adds an
    // Image or a Text.
    auto box = [&](const std::string& name, engine::SceneObject& parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                   glm::vec2 position, glm::vec2 size) -> engine::SceneObject& {
        engine::SceneObject& object = engine::CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return object;
    };
    // The anchors span the parent's whole width, so a size of 0 in x adds nothing to it. The 150
    // logical units of height become 75 rows in a 540 x 960 picture.
    engine::SceneObject& bar = box("TopBar", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 150});
    bar.AddComponent<engine::Image>().SetColor({0.08f, 0.1f, 0.16f, 1});
    // A 100 unit icon placed 25 below the top of the 150 unit bar leaves 25 below it too.
    box("Icon", bar, {0, 1}, {0, 1}, {30, -25}, {100, 100}).AddComponent<engine::Image>().SetSprite(assets::ArtNames::kGoldIcon);
    auto& label = box("Gold", bar, {0, 1}, {0, 1}, {150, -25}, {400, 100}).AddComponent<engine::Text>();
    label.SetText("12,345");
    label.SetFontSize(64);
    label.SetColor({1.0f, 0.85f, 0.3f, 1});
}

TEST_F(WindowTest, DrawsTheSceneTheSpritesAndTheUiIntoTheScreenshot) {
    const auto& folder = TestFolder();
    engine::EngineConfig config;
    config.dataFolder = folder / "data";
    WindowFrontEnd frontEnd(config, {{540, 960}, false});
    BuildTestScene();
    frontEnd.Session().RunFrames(3);
    frontEnd.WriteScreenshot(folder / "shot.png");

    const Picture shot = ReadPng(folder / "shot.png");
    // ReadPng answers an empty picture when the file is missing, so the size is asserted before At
    // indexes any pixels.
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_GE(shot.DistinctColours(0, kTopBarRows), kNotBlank) << "top bar";
    EXPECT_GE(shot.DistinctColours(kMiddleTop, kMiddleBottom), kNotBlank) << "battlefield";

    // The shade depends on the lighting, so the channels are compared with each other: orange
    // means red well above green and green above blue.
    const glm::ivec3 boxFace = shot.At(270, 480);
    EXPECT_GT(boxFace.r, boxFace.g + 40) << "the lit orange box fills the middle of the screen";
    EXPECT_GT(boxFace.g, boxFace.b + 20);
    // The icon starts 30 logical units from the left, which is column 15, so the corner pixel is
    // bare bar. The colour set for the bar sums to about 87 of 765 and that of the sky to about
    // 446, which puts 150 between them.
    const glm::ivec3 label = shot.At(0, 0);
    EXPECT_LT(label.r + label.g + label.b, 150) << "the dark top bar covers the sky";

    // The crowd stands in the lower half; its creatures are green.
    int green = 0;
    for (int y = 560; y < 900; ++y) {
        for (int x = 0; x < 540; ++x) {
            const glm::ivec3 p = shot.At(x, y);
            // Green has to lead both other channels by a margin, so neither the blue sky nor the
            // orange box is counted.
            green += p.g > p.r + 30 && p.g > p.b + 20 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 2000) << "the sprite sheet's creatures are on screen";
}

TEST_F(WindowTest, TheScreenEffectDarkensTheEdgesOnlyWhileSwitchedOn) {
    const auto& folder = TestFolder();
    engine::EngineConfig config;
    config.dataFolder = folder / "data";
    WindowFrontEnd frontEnd(config, {{540, 960}, false});
    BuildTestScene();
    // Both calls share one front end and one scene, so the switch is what differs between the two
    // pictures. The second call overwrites the file, which is harmless because the pixels of the
    // first have already been read out.
    auto edgeAndMiddle = [&](bool enabled) {
        engine::PostProcessing::SetEnabled(enabled);
        frontEnd.Session().RunFrames(1);
        frontEnd.WriteScreenshot(folder / "shot.png");
        const Picture shot = ReadPng(folder / "shot.png");
        return std::pair(shot.At(2, 300), shot.At(270, 300));
    };
    const auto [plainEdge, plainMiddle] = edgeAndMiddle(false);
    const auto [gradedEdge, gradedMiddle] = edgeAndMiddle(true);
    auto brightness = [](glm::ivec3 c) { return c.r + c.g + c.b; };
    EXPECT_EQ(plainEdge, plainMiddle) << "without the effect the sky is one colour";
    // The brightness is a sum of three channels, up to 765, and the edge must be more than 15
    // below the middle.
    EXPECT_LT(brightness(gradedEdge), brightness(gradedMiddle) - 15);
    EXPECT_NE(gradedMiddle, plainMiddle) << "the grade changes the colours";
}

// Only the last of the frames is drawn: it is the one written, and the game plays the same.
TEST_F(WindowTest, TheGameOnScreenAfterLoadingIsNotBlank) {
    const auto& folder = TestFolder();
    const auto shot = folder / "shot.png";
    // The paths are in single quotes because the arguments pass through a shell. The status is
    // asserted first, as a failed run may leave no picture to look at.
    ASSERT_EQ(RunBridgehold("--data-dir '" + (folder / "data").string() + "' --seed 3 --screenshot '" + shot.string() +
                            "' --frames 600 --draw-command-ends"),
              0);
    const Picture picture = ReadPng(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    EXPECT_GE(picture.DistinctColours(0, kTopBarRows), kNotBlank) << "top bar";
}

TEST_F(WindowTest, AScriptTakesScreenshotsAgainstTheWindow) {
    const auto& folder = TestFolder();
    const auto script = folder / "script.txt";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the binary opens it.
    std::ofstream(script) << "screenshot " << (folder / "early.png").string() << "\nframes 2\nscreenshot "
                          << (folder / "a.png").string() << "\nframes 2\nscreenshot " << (folder / "b.png").string()
                          << "\n";
    const auto replies = folder / "replies.txt";
    // RunBridgehold throws the output away, so this test builds its own command and sends the
    // replies to a file.
    const int status = std::system((OnDisplay() + " '" BRIDGEHOLD_BINARY "' --data-dir '" +
                                    (folder / "data").string() + "' --script '" + script.string() + "' > '" +
                                    replies.string() + "' 2>/dev/null")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(replies);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(in, line);) {
        answers.push_back(nlohmann::json::parse(line));
    }
    // There is one JSON line for each of the five commands, in order: the screenshots answer at 0,
    // 2 and 4 and the frames at 1 and 3. The refused first screenshot neither stops the script nor
    // changes the exit status of 0.
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0]["ok"], false) << "nothing to capture before the first frame";
    EXPECT_EQ(answers[2]["ok"], true);
    EXPECT_EQ(answers[4]["ok"], true);
    EXPECT_EQ(ReadPng(folder / "a.png").width, 540);
    EXPECT_EQ(ReadPng(folder / "b.png").height, 960);
}

// This is a plain TEST because it needs no Xvfb. Both display variables are removed from the
// child's environment, so a desktop session around the tests cannot lend it a window.
TEST(WindowWithoutDisplay, EndsWithAClearMessageAndItsOwnStatus) {
    const auto& folder = TestFolder();
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" BRIDGEHOLD_BINARY "' --data-dir '" +
                                (folder / "data").string() + "' --screenshot '" + (folder / "shot.png").string() +
                                "' 2> '" + (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // The binary reports a missing display with status 3, and WEXITSTATUS means something only
    // after WIFEXITED has held.
    EXPECT_EQ(WEXITSTATUS(status), 3);
    std::ifstream err(folder / "err.txt");
    const std::string message((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("cannot open a window"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

} // namespace
} // namespace bridgehold

/*
 * Sends button and finger commands to a session whose scene is a small canvas of buttons at known
 * places. Commands reach a button either by name, with press, or by a point on the screen, with
 * tap, down, move and up. Every button adds to a shared tally under its name when clicked, so the
 * tests compare what the protocol answered with what was really clicked. The tally and the
 * fingers' state carry over from one command to the next within a test, which makes the order of
 * the commands matter.
 */
#include "apps/bridgehold/HeadlessSession.h"
#include "engine/input/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace bridgehold {
namespace {

// A canvas with a few buttons, some of which cannot be pressed, driven through the protocol.
class InputCommandsTest : public ::testing::Test {
protected:
    InputCommandsTest() {
        engine::Log::SetEcho(false);
        m_engine.Scenes().CreateScene("Test");
        engine::SceneObject& canvas = engine::CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();

        // Play gets a child with text and the other buttons get none, so the listing has both a
        // label and a null to show.
        engine::SceneObject& label = engine::CreateObject("Label", &AddButton("Play", canvas, {200, 200}).Object());
        label.AddComponent<engine::RectTransform>();
        label.AddComponent<engine::Text>().SetText("PLAY");
        AddButton("Locked", canvas, {600, 200}).SetInteractable(false);
        engine::SceneObject& closedPanel = engine::CreateObject("ClosedPanel", &canvas);
        closedPanel.AddComponent<engine::RectTransform>();
        AddButton("InClosedPanel", closedPanel, {200, 600});
        // The button inside is not switched off itself; it counts as hidden through its parent.
        closedPanel.SetActive(false);
        // Two copies of one template: the hidden one must not stand in the way of the shown one.
        AddButton("Collect", closedPanel, {600, 600});
        AddButton("Collect", canvas, {600, 1000});
        // At 200 wide this one spans x from -300 to -100, wholly left of the screen, so it is
        // active and interactable yet out of a finger's reach.
        AddButton("OffScreen", canvas, {-200, 1000});
    }

    engine::Button& AddButton(const std::string& name, engine::SceneObject& parent, glm::vec2 centre) {
        engine::SceneObject& object = engine::CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Both anchors at zero make the position a plain offset from the parent's origin, whatever
        // the parent's size. A centre of {200, 200} then covers x 100 to 300 and y 150 to 250.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta({200, 100});
        auto& button = object.AddComponent<engine::Button>();
        // The name is captured by copy because the parameter may refer to a temporary made from a
        // literal, gone long before the click.
        button.Keep(button.OnClick().Subscribe([this, name] { ++clicks[name]; }));
        return button;
    }

    nlohmann::json Reply(std::string_view line) { return nlohmann::json::parse(m_session.Execute(line).reply); }

    engine::Engine m_engine{engine::EngineConfig{testing::TestFolder(), 1}};
    engine::Input m_input;
    HeadlessSession m_session;
    std::map<std::string, int> clicks;
};

TEST_F(InputCommandsTest, PressClicksOnlyAButtonThatCanBeUsed) {
    struct Case {
        const char* line;
        const char* error;  // nullptr: it clicks
    };
    // Canvas is a real object without a Button, and is refused in the same words as a name that
    // does not exist.
    const Case cases[] = {
        {"press Play", nullptr},
        {"press Collect", nullptr},
        {"press Locked", "press: button 'Locked' is not interactable"},
        {"press InClosedPanel", "press: button 'InClosedPanel' is hidden"},
        {"press Canvas", "press: there is no button named 'Canvas'"},
        {"press NoSuchButton", "press: there is no button named 'NoSuchButton'"},
    };
    for (const Case& c : cases) {
        const auto reply = Reply(c.line);
        if (c.error == nullptr) {
            EXPECT_EQ(reply, nlohmann::json({{"ok", true}})) << c.line;
        } else {
            EXPECT_EQ(reply, nlohmann::json({{"ok", false}, {"error", c.error}})) << c.line;
        }
    }
    // Comparing the whole map also proves that the refused presses clicked nothing, and that
    // Collect was clicked once although two buttons bear the name.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Play", 1}, {"Collect", 1}}));
}

TEST_F(InputCommandsTest, ButtonsListsWhatAFingerCouldPressInDrawingOrder) {
    const auto reply = Reply("buttons");
    // The JSON library turns a list of pairs that begin with a string into an object, while {200,
    // 200} stays an array. Locked, the two buttons in the closed panel and OffScreen must be
    // missing from the reply.
    const nlohmann::json expected = {
        {{"name", "Play"}, {"centre", {200, 200}}, {"size", {200, 100}}, {"label", "PLAY"}},
        {{"name", "Collect"}, {"centre", {600, 1000}}, {"size", {200, 100}}, {"label", nullptr}},
    };
    EXPECT_EQ(reply, nlohmann::json({{"ok", true}, {"buttons", expected}}));
}

TEST_F(InputCommandsTest, FingerCommandsWorkTheUiOnTheLogicalScreen) {
    EXPECT_EQ(Reply("tap 200 200")["ok"], true);
    EXPECT_EQ(Reply("tap 600 200")["ok"], true) << "a locked button swallows the tap quietly";
    // The finger moves between press and release but stays within Play, so this is the second
    // click after the tap above.
    EXPECT_EQ(Reply("down 210 190")["ok"], true);
    EXPECT_EQ(Reply("move 250 210")["ok"], true);
    EXPECT_EQ(Reply("up 250 210")["ok"], true);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Play", 2}}));

    struct Case {
        const char* line;
        const char* error;
    };
    // Finger 0, meant when no finger is named, is up again by now, so the up and move rows are
    // refused for that reason. 1081 is the first whole number past the right edge.
    const Case cases[] = {
        {"tap 1081 10", "tap: expected a screen point, X from 0 to 1080 and Y from 0 to 1920, got '1081' '10'"},
        {"tap 10 -1", "got '10' '-1'"},
        {"down ten 10", "got 'ten' '10'"},
        {"move nan 10", "got 'nan' '10'"},
        {"up 10 10", "up: finger 0 is not down"},
        {"move 10 10", "move: finger 0 is not down"},
        {"tap 10", "expected 2 to 3 argument(s), got 1"},
    };
    for (const Case& c : cases) {
        const auto reply = Reply(c.line);
        EXPECT_EQ(reply["ok"], false) << c.line;
        EXPECT_NE(reply["error"].get<std::string>().find(c.error), std::string::npos) << c.line << " -> " << reply.dump();
    }

    // This point lies on no button, and finger 0 stays down there to the end. That makes the
    // second down and the tap fail, while other fingers go on working.
    EXPECT_EQ(Reply("down 10 10")["ok"], true);
    EXPECT_EQ(Reply("down 10 10")["error"], "down: finger 0 is already down");
    EXPECT_EQ(Reply("tap 10 10")["error"], "tap: finger 0 is already down; lift it with 'up' first");
    EXPECT_EQ(Reply("down 200 200 1")["ok"], true) << "a second finger beside the first";
    EXPECT_EQ(Reply("up 200 200 1")["ok"], true);
    EXPECT_EQ(Reply("up 200 200 1")["error"], "up: finger 1 is not down");
    // 9 is the highest finger accepted, and 10 below is the first one refused.
    EXPECT_EQ(Reply("tap 200 200 9")["ok"], true);
    EXPECT_EQ(Reply("down 200 200 10")["error"], "down: expected a finger from 0 to 9, got '10'");
    EXPECT_EQ(Reply("move 200 200 one")["error"], "move: expected a finger from 0 to 9, got 'one'");
    // Two clicks from before, one from finger 1 and one from finger 9 make 4; the refused commands
    // added none.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Play", 4}})) << "each finger works the UI";
}

} // namespace
} // namespace bridgehold

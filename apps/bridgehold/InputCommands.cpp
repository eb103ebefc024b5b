/*
 * Turns typed finger and button commands into calls on the current engine's input and UI. The
 * finger commands parse their point and finger index before they touch the input, so a command
 * refused with CommandError has moved no finger. They work at screen points through engine::Input,
 * while press looks a control up by name and calls Click on it without using a finger. The buttons
 * command lists the controls that can be used now, measured against the same screen size that
 * bounds the finger commands.
 */
#include "apps/bridgehold/InputCommands.h"

#include "apps/bridgehold/HeadlessSession.h"
#include "apps/bridgehold/Numbers.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiHitTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>

namespace bridgehold {
namespace {

using Arguments = HeadlessSession::Arguments;

// As many fingers as a phone tells apart.
constexpr int kMostFingers = 10;

// Both edges are accepted: on a screen 1080 wide, X may be 0 or 1080, while 1080.5 is refused. The
// first two arguments are read without a size check, so a command using this must be registered
// with at least two.
glm::vec2 ScreenPoint(const std::string& command, const Arguments& args) {
    const glm::vec2 size = engine::Screen::Size();
    const auto x = ParseReal(args[0], 0, size.x);
    const auto y = ParseReal(args[1], 0, size.y);
    if (!x || !y) {
        // The limits are cut to whole numbers for the message only; the check above uses the exact
        // size.
        throw CommandError(command + ": expected a screen point, X from 0 to " + std::to_string(int(size.x)) +
                           " and Y from 0 to " + std::to_string(int(size.y)) + ", got '" + args[0] + "' '" + args[1] +
                           "'");
    }
    return {static_cast<float>(*x), static_cast<float>(*y)};
}

// The optional third argument: which finger, for touches of more than one at once.
int FingerIndex(const std::string& command, const Arguments& args) {
    if (args.size() < 3) {
        return 0;
    }
    // Indexes start at 0, so with ten fingers 9 is the last one accepted and 10 is an error.
    const auto finger = ParseWhole(args[2], 0, kMostFingers - 1);
    if (!finger) {
        throw CommandError(command + ": expected a finger from 0 to " + std::to_string(kMostFingers - 1) + ", got '" +
                           args[2] + "'");
    }
    return static_cast<int>(*finger);
}

// What a finger clicks: a button, or a toggle such as a window's tab.
engine::Selectable* Clickable(const engine::SceneObject& object) {
    // An object carrying both components is clicked as a button, since the toggle is looked up
    // only when there is none.
    if (auto* button = object.GetComponent<engine::Button>()) {
        return button;
    }
    return object.GetComponent<engine::Toggle>();
}

// Gathers all candidates before choosing, so that the error can tell a missing button from one
// that exists but cannot be used. Nothing here asks whether the control lies on the screen, so
// press can reach one that the buttons command leaves out for that reason.
void Press(const std::string& name) {
    std::vector<engine::Selectable*> named;
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (object->IsDestroyed() || object->Name() != name) {
            continue;
        }
        if (engine::Selectable* button = Clickable(*object)) {
            named.push_back(button);
        }
    }
    if (named.empty()) {
        throw CommandError("press: there is no button named '" + name + "'");
    }
    // Several objects may share a name (copies of one template); the one that can be used wins.
    for (engine::Selectable* button : named) {
        // Only the first usable candidate is clicked: with three copies of which the first is not
        // interactable, the second gets the click and the third gets none.
        if (button->IsInteractable()) {
            button->Click();
            return;
        }
    }
    // Reached only when no candidate was interactable. One shown candidate is enough for "is not
    // interactable"; "is hidden" means that each of them was inactive or disabled.
    const bool shown = std::any_of(named.begin(), named.end(), [](const engine::Selectable* button) {
        return button->Object().ActiveInHierarchy() && button->Enabled();
    });
    throw CommandError("press: button '" + name + (shown ? "' is not interactable" : "' is hidden"));
}

// The first label shown on the button or inside it: what a player reads on it.
nlohmann::ordered_json Label(const engine::SceneObject& object) {
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
        if (text->Enabled()) {
            return text->GetText();
        }
    }
    // Becomes a JSON null, which keeps a control without a visible label apart from one whose
    // label is an empty text.
    return nullptr;
}

// The comparisons are strict, so a rectangle from x = -80 to x = 0 only touches the edge and is
// off screen, while one reaching x = 1 counts. Partial overlap is enough, but a rectangle without
// width or height never counts.
bool OnScreen(const engine::UiRect& rect) {
    const glm::vec2 screen = engine::Screen::Size();
    return rect.max.x > 0 && rect.max.y > 0 && rect.min.x < screen.x && rect.min.y < screen.y &&
           rect.Size().x > 0 && rect.Size().y > 0;
}

// Buttons and tabs are clicked; a slider is dragged along its width with down, move and up.
nlohmann::ordered_json Buttons() {
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    for (const engine::RectTransform* rect : engine::UiDrawOrder()) {
        const engine::SceneObject& object = rect->Object();
        const auto* slider = object.GetComponent<engine::Slider>();
        // Clickable knows nothing of sliders, so they are looked up here, and a slider wins over a
        // button or toggle on the same object.
        const engine::Selectable* control = slider != nullptr ? slider : Clickable(object);
        const std::optional<engine::UiRect> screen = rect->ScreenRect();
        if (control == nullptr || !control->IsInteractable() || !screen || !OnScreen(*screen)) {
            continue;
        }
        const glm::vec2 centre = screen->Center();
        const glm::vec2 size = screen->Size();
        nlohmann::ordered_json entry{{"name", object.Name()},
                                     {"centre", {centre.x, centre.y}},
                                     {"size", {size.x, size.y}},
                                     {"label", Label(object)}};
        // The control is held as a plain Selectable, so the toggle is asked for again. Only
        // toggles get "on" and only sliders get "value".
        if (const auto* toggle = object.GetComponent<engine::Toggle>()) {
            entry["on"] = toggle->IsOn();
        }
        if (slider != nullptr) {
            entry["value"] = slider->Value();
        }
        buttons.push_back(std::move(entry));
    }
    return buttons;
}

} // namespace

void RegisterInputCommands(HeadlessSession& session) {
    session.Register("down", 2, 3, [](const Arguments& args, nlohmann::ordered_json&) {
        engine::Input::Current().Down(ScreenPoint("down", args), FingerIndex("down", args));
    });
    session.Register("move", 2, 3, [](const Arguments& args, nlohmann::ordered_json&) {
        engine::Input::Current().Move(ScreenPoint("move", args), FingerIndex("move", args));
    });
    session.Register("up", 2, 3, [](const Arguments& args, nlohmann::ordered_json&) {
        engine::Input::Current().Up(ScreenPoint("up", args), FingerIndex("up", args));
    });
    session.Register("tap", 2, 3, [](const Arguments& args, nlohmann::ordered_json&) {
        engine::Input& input = engine::Input::Current();
        const glm::vec2 point = ScreenPoint("tap", args);
        const int finger = FingerIndex("tap", args);
        // Tap lifts the finger it puts down, so using one that is already held would end that
        // hold. The check therefore comes before Down.
        if (input.FindFinger(finger) != nullptr) {
            throw CommandError("tap: finger " + std::to_string(finger) + " is already down; lift it with 'up' first");
        }
        // Both calls happen within one command and no frame is run between them; a touch that must
        // last needs separate down and up commands with frames in between.
        input.Down(point, finger);
        input.Up(point, finger);
    });
    session.Register("buttons", 0, [](const Arguments&, nlohmann::ordered_json& reply) { reply["buttons"] = Buttons(); });
    session.Register("press", 1, [](const Arguments& args, nlohmann::ordered_json&) { Press(args[0]); });
}

} // namespace bridgehold

#include "apps/sim/PlayerHands.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/core/Time.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace bridgehold::sim {
namespace {

// Frames a finger needs on a phone: the pick-up, the carry and the let-go each take a couple.
constexpr long long kFramesPerTouchStep = 2;
// A button not found is looked for again at most once a second: windows are built with the
// scene, so a name that is missing now is seldom there a moment later.
constexpr long long kFramesBetweenLooks = 60;

engine::Selectable* Clickable(engine::SceneObject& object) {
    if (auto* button = object.GetComponent<engine::Button>()) {
        return button;
    }
    return object.GetComponent<engine::Toggle>();
}

} // namespace

void PlayerHands::Game(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    m_gameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlayerHands::FindButtons() {
    m_buttons.clear();
    for (engine::SceneObject* object : engine::Engine::Current().Objects()) {
        if (engine::Selectable* button = object->IsDestroyed() ? nullptr : Clickable(*object)) {
            m_buttons.emplace(object->Name(), engine::RefTo(*button));
        }
    }
    m_lastLook = static_cast<long long>(engine::Time::FrameCount());
}

// The buttons the last look found under `name` that still bear it: buttons are renamed (a
// cell's label passes to another cell) and rebuilt.
std::vector<engine::Selectable*> PlayerHands::Named(const std::string& name) const {
    std::vector<engine::Selectable*> found;
    const auto [first, last] = m_buttons.equal_range(name);
    for (auto entry = first; entry != last; ++entry) {
        if (engine::Selectable* button = entry->second.Get(); button != nullptr && button->Object().Name() == name) {
            found.push_back(button);
        }
    }
    return found;
}

bool PlayerHands::Press(const std::string& name) {
    std::vector<engine::Selectable*> buttons = Named(name);
    if (buttons.empty() && static_cast<long long>(engine::Time::FrameCount()) - m_lastLook >= kFramesBetweenLooks) {
        FindButtons();
        buttons = Named(name);
    }
    const auto usable = std::find_if(buttons.begin(), buttons.end(), [](const engine::Selectable* button) { return button->IsInteractable(); });
    if (usable == buttons.end()) {
        return false;
    }
    engine::Selectable* button = *usable;
    ++m_actions;
    if (m_trace) {
        std::cerr << engine::Time::FrameCount() << " press " << name << '\n';
    }
    Game([button] { button->Click(); });
    m_runFrame();
    return true;
}

void PlayerHands::Tap(glm::vec2 point) {
    ++m_actions;
    if (m_trace) {
        std::cerr << engine::Time::FrameCount() << " tap " << point.x << ' ' << point.y << '\n';
    }
    engine::Input& input = engine::Input::Current();
    Game([&input, point] {
        input.Down(point, 0);
        input.Up(point, 0);
    });
    m_runFrame();
}

void PlayerHands::Drag(glm::vec2 from, glm::vec2 to) {
    ++m_actions;
    if (m_trace) {
        std::cerr << engine::Time::FrameCount() << " drag " << from.x << ' ' << from.y << " to " << to.x << ' ' << to.y << '\n';
    }
    engine::Input& input = engine::Input::Current();
    Game([&input, from] { input.Down(from, 0); });
    Wait(kFramesPerTouchStep);
    Game([&input, to] { input.Move(to, 0); });
    Wait(kFramesPerTouchStep);
    Game([&input, to] { input.Up(to, 0); });
    Wait(kFramesPerTouchStep);
}

void PlayerHands::Hold(glm::vec2 point, long long frames) {
    ++m_actions;
    if (m_trace) {
        std::cerr << engine::Time::FrameCount() << " hold " << point.x << ' ' << point.y << '\n';
    }
    engine::Input& input = engine::Input::Current();
    Game([&input, point] { input.Down(point, 0); });
    Wait(frames);
    Game([&input, point] { input.Up(point, 0); });
}

void PlayerHands::Wait(long long frames) {
    for (long long frame = 0; frame < frames; ++frame) {
        m_runFrame();
    }
}

} // namespace bridgehold::sim

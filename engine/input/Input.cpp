/*
 * Turns screen points into finger events and UI pointer actions. m_touches has one entry for each
 * finger that is down: Down adds it, Move updates it and Up takes it out. Event handlers get
 * copies, since they may call back in here and change the list. The running instance is found
 * through a slot in the current engine's local storage, so an engine must be current when an Input
 * is made.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputError.h"
#include "engine/ui/UiHitTest.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// The engine's touch input, kept with the engine.
struct InputOfEngine {
    Input* input = nullptr;
};

Input*& CurrentInput() { return Engine::Current().Local<InputOfEngine>().input; }

void CheckFinite(const glm::vec2& screenPosition) {
    if (!std::isfinite(screenPosition.x) || !std::isfinite(screenPosition.y)) {
        throw InputError("a finger's screen position must be finite");
    }
}

} // namespace

bool Finger::IsOverUi() const { return IsPointerOverUi(screenPosition); }

Input::Input() : m_engine(Engine::Current()) {
    if (CurrentInput() != nullptr) {
        throw InputError("an engine has one touch input at a time");
    }
    CurrentInput() = this;
}

// Clears the slot through m_engine, the engine it registered with, since another engine may be
// current by now.
Input::~Input() { m_engine.Local<InputOfEngine>().input = nullptr; }

Input& Input::Current() {
    if (CurrentInput() == nullptr) {
        throw InputError("no touch input is running");
    }
    return *CurrentInput();
}

bool Input::HasCurrent() { return Engine::HasCurrent() && CurrentInput() != nullptr; }

// The pointer leads into m_touches, so it holds only until a finger goes down or up.
Input::Touch* Input::FindTouch(int fingerIndex) {
    const auto found = std::find_if(m_touches.begin(), m_touches.end(),
                                    [fingerIndex](const Touch& touch) { return touch.finger.index == fingerIndex; });
    return found != m_touches.end() ? &*found : nullptr;
}

Input::Touch& Input::Find(int fingerIndex, const char* action) {
    Touch* touch = FindTouch(fingerIndex);
    if (touch == nullptr) {
        throw InputError(std::string(action) + ": finger " + std::to_string(fingerIndex) + " is not down");
    }
    return *touch;
}

void Input::Track(Touch& touch, const glm::vec2& screenPosition) {
    touch.finger.screenPosition = screenPosition;
    // The straight distance from the start counts, not the path length, and the mark is never
    // taken back: a finger that wanders off and returns to its start is still no tap.
    if (glm::distance(screenPosition, touch.finger.startScreenPosition) > kTapMaxDistance) {
        touch.strayed = true;
    }
}

void Input::Down(const glm::vec2& screenPosition, int fingerIndex) {
    CheckFinite(screenPosition);
    if (FindFinger(fingerIndex) != nullptr) {
        throw InputError("down: finger " + std::to_string(fingerIndex) + " is already down");
    }
    Touch touch;
    // The UI is tested before the press below reaches it, so a press that opens or closes a widget
    // cannot change startedOverUi.
    touch.finger = {fingerIndex, screenPosition, screenPosition, IsPointerOverUi(screenPosition), Time::RealTime()};
    touch.pointer.Down(screenPosition);
    // Copies go to the handlers: they may put fingers down or up and so move the list.
    const Finger finger = touch.finger;
    m_touches.push_back(std::move(touch));
    m_onFingerDown.Invoke(finger);
}

void Input::Move(const glm::vec2& screenPosition, int fingerIndex) {
    CheckFinite(screenPosition);
    Touch& touch = Find(fingerIndex, "move");
    Track(touch, screenPosition);
    const Finger finger = touch.finger;
    // Widgets' listeners may put fingers down or up, which moves the list: the UI works on a copy.
    UiPointer pointer = touch.pointer;
    pointer.Move(screenPosition);
    // The earlier reference may dangle after the listeners ran, so the finger is looked up again.
    // If a listener lifted it, the moved copy is dropped.
    if (Touch* still = FindTouch(fingerIndex)) {
        still->pointer = pointer;
    }
    m_onFingerMove.Invoke(finger);
}

void Input::Up(const glm::vec2& screenPosition, int fingerIndex) {
    CheckFinite(screenPosition);
    // A copy, because the entry leaves the list before the UI and the handlers run: to them the
    // finger is already up, and its index can be put down again.
    Touch touch = Find(fingerIndex, "up");
    std::erase_if(m_touches, [fingerIndex](const Touch& t) { return t.finger.index == fingerIndex; });
    // The release point counts as a last move, so a finger that jumps far away just as it lifts
    // does not tap.
    Track(touch, screenPosition);
    touch.pointer.Up(screenPosition);
    // Decided before OnFingerUp, so time spent in its handlers does not count. Down at 10.0 and up
    // at 10.5 is still a tap, up at 10.6 is not.
    const bool tapped = !touch.strayed && Time::RealTime() - touch.finger.downTime <= kTapMaxSeconds;
    m_onFingerUp.Invoke(touch.finger);
    if (tapped) {
        m_onFingerTap.Invoke(touch.finger);
    }
}

std::vector<Finger> Input::Fingers() const {
    std::vector<Finger> fingers;
    fingers.reserve(m_touches.size());
    for (const Touch& touch : m_touches) {
        fingers.push_back(touch.finger);
    }
    return fingers;
}

const Finger* Input::FindFinger(int fingerIndex) const {
    for (const Touch& touch : m_touches) {
        if (touch.finger.index == fingerIndex) {
            return &touch.finger;
        }
    }
    return nullptr;
}

} // namespace engine

/*
 * Gives each platform pointer a finger index and passes its events on to the current touch input.
 * m_held pairs a pointer with its finger from an accepted press until the release; moves and
 * releases of a pointer without a pair are dropped silently. Standard exceptions from the input
 * end as a logged warning in Forward.
 */
#include "engine/input/PointerFingers.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {
namespace {

// Whether the touch input took the event.
template <class Action>
bool Forward(const char* what, Action action) {
    if (!Input::HasCurrent()) {
        return false;
    }
    try {
        action(Input::Current());
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("pointer ") + what + ": " + error.what());
        return false;
    }
}

} // namespace

int PointerFingers::FingerOf(PointerId pointer) const {
    const auto held = std::find_if(m_held.begin(), m_held.end(), [pointer](const Held& h) { return h.pointer == pointer; });
    return held != m_held.end() ? held->finger : -1;
}

int PointerFingers::LowestFreeFinger() const {
    // Fingers put down by other hands (a script's) are taken too.
    const auto taken = [this](int finger) {
        return std::any_of(m_held.begin(), m_held.end(), [finger](const Held& h) { return h.finger == finger; }) ||
               (Input::HasCurrent() && Input::Current().FindFinger(finger) != nullptr);
    };
    int finger = 0;
    // With fingers 0 and 2 taken this stops at 1, filling the gap.
    while (taken(finger)) {
        ++finger;
    }
    return finger;
}

void PointerFingers::Down(PointerId pointer, glm::vec2 screenPoint) {
    // A second press of a held pointer is ignored, so it keeps its first finger.
    if (FingerOf(pointer) >= 0) {
        return;
    }
    const int finger = LowestFreeFinger();
    // The pair is stored only once the input took the press, so a refused press leaves the index
    // free.
    if (Forward("down", [&](Input& input) { input.Down(screenPoint, finger); })) {
        m_held.push_back({pointer, finger});
    }
}

void PointerFingers::Move(PointerId pointer, glm::vec2 screenPoint) {
    const int finger = FingerOf(pointer);
    if (finger >= 0) {
        Forward("move", [&](Input& input) { input.Move(screenPoint, finger); });
    }
}

void PointerFingers::Up(PointerId pointer, glm::vec2 screenPoint) {
    const int finger = FingerOf(pointer);
    if (finger < 0) {
        return;
    }
    // Dropped before forwarding, so the pointer lets go of its finger even if the input refuses
    // the release or is gone.
    std::erase_if(m_held, [pointer](const Held& h) { return h.pointer == pointer; });
    Forward("up", [&](Input& input) { input.Up(screenPoint, finger); });
}

} // namespace engine

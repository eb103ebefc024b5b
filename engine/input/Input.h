#pragma once
#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/ui/UiPointer.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Engine;

// The touch screen: fingers going down, moving and going up, from the window or the automation
// protocol. Each finger also works the UI (presses, clicks, scrolls) before the events below are
// raised, so a handler already sees the button's click done.
//
// A tap is a finger lifted within kTapMaxSeconds of real time and never further than
// kTapMaxDistance from where it went down. On lifting, OnFingerUp comes before OnFingerTap.
//
// An engine has one touch input at a time, made while that engine is current and reachable as
// Input::Current() while it is.
class Input {
public:
    static constexpr float kTapMaxSeconds = 0.5f;
    // A finger that has wandered far enough to scroll a list is no longer tapping.
    static constexpr float kTapMaxDistance = UiPointer::kDragThreshold;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Current();
    static bool HasCurrent();

    // Throw InputError for a finger already down (Down) or not down (Move, Up), and for a
    // position that is not a finite number.
    void Down(const glm::vec2& screenPosition, int fingerIndex = 0);
    void Move(const glm::vec2& screenPosition, int fingerIndex = 0);
    void Up(const glm::vec2& screenPosition, int fingerIndex = 0);

    // The fingers touching the screen, in the order they went down.
    std::vector<Finger> Fingers() const;
    const Finger* FindFinger(int fingerIndex) const;

    Event<const Finger&>& OnFingerDown() { return m_onFingerDown; }
    Event<const Finger&>& OnFingerMove() { return m_onFingerMove; }
    Event<const Finger&>& OnFingerUp() { return m_onFingerUp; }
    Event<const Finger&>& OnFingerTap() { return m_onFingerTap; }

private:
    struct Touch {
        Finger finger;
        UiPointer pointer;
        bool strayed = false;
    };
    Touch* FindTouch(int fingerIndex);
    Touch& Find(int fingerIndex, const char* action);
    static void Track(Touch& touch, const glm::vec2& screenPosition);

    Engine& m_engine;
    std::vector<Touch> m_touches;
    Event<const Finger&> m_onFingerDown;
    Event<const Finger&> m_onFingerMove;
    Event<const Finger&> m_onFingerUp;
    Event<const Finger&> m_onFingerTap;
};

} // namespace engine

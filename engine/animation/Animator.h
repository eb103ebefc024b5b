#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// Plays the states of an AnimatorController on game time: a frozen or paused game freezes its
// animations too. Each frame it either follows one transition whose trigger is set (consuming
// that trigger; the new state starts at its beginning and moves from the next frame) or moves the
// playhead by delta time × speed, raising the events it passes and applying the clip's curves to
// the transform. A non-looping clip that ends goes on to its state's next, or holds its end.
//
// A trigger stays set until a transition uses it or it is reset, as the tower animations expect:
// "Shoot" fired during "Appear" plays once the tower is back in a state that listens for it.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Both throw AnimationError for a trigger no transition uses.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Starts a state from its beginning; throws AnimationError for an unknown state.
    void Play(std::string_view state);

    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // Where the playhead is in the current pass of the clip, 0 to 1; a finished clip that holds
    // its last frame reports 1.
    float NormalizedTime() const;
    float Speed() const { return m_speed; }
    // 0 freezes the playhead; negative speeds are refused (AnimationError).
    void SetSpeed(float speed);

    // Raised with the event's name each time the playhead reaches or passes its time: once per
    // pass of the clip, even when one long frame jumps over it. A handler may play another state
    // or fire a trigger; the events still to come of the old state are then dropped.
    Event<const std::string&>& OnClipEvent() { return m_onClipEvent; }

protected:
    void Awake() override;
    void Update() override;

private:
    const AnimatorState& Current() const { return m_controller->State(m_state); }
    void Enter(std::size_t state);
    bool FollowTrigger();
    void Advance(float delta);
    // Moves the playhead of the current clip to `end`, raising events and applying curves.
    void AdvanceTo(const AnimationClip& clip, float end);
    // Raises the events of this pass up to the time; false if a handler switched state.
    bool RaiseEventsUpTo(float time);
    void ApplyCurves();
    void RequireTrigger(std::string_view trigger) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::size_t m_state = 0;
    float m_time = 0;
    // The first event of the current pass not yet raised.
    std::size_t m_nextEvent = 0;
    // Counts state entries, so that event raising notices a handler that switched state.
    std::uint64_t m_entries = 0;
    float m_speed = 1;
    std::set<std::string, std::less<>> m_triggers;
    Event<const std::string&> m_onClipEvent;
};

} // namespace engine

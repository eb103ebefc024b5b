#pragma once
#include "engine/animation/AnimationClip.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    // Where a non-looping clip goes when it ends; empty: it holds its last frame.
    std::string next;
};

struct AnimatorTransition {
    // A state name, or AnimatorController::kAnyState.
    std::string from;
    std::string trigger;
    std::string to;
};

// The states and trigger transitions an animator plays, checked once when built and then shared
// by every copy of a tower.
class AnimatorController {
public:
    // A transition from here fires whatever state the animator is in, even the one it leads to.
    static constexpr std::string_view kAnyState = "Any State";

    // Throws AnimationError when a state has no clip, two states share a name, or the default
    // state, a state's next or a transition names a state that does not exist.
    AnimatorController(std::string defaultState, std::vector<AnimatorState> states,
                       std::vector<AnimatorTransition> transitions = {});

    std::size_t DefaultState() const { return m_defaultState; }
    const AnimatorState& State(std::size_t index) const { return m_states[index]; }
    // Throws AnimationError for a name that is not a state.
    std::size_t StateIndex(std::string_view name) const;
    // In the order given: the first that matches a set trigger wins.
    const std::vector<AnimatorTransition>& Transitions() const { return m_transitions; }
    bool HasTrigger(std::string_view trigger) const;

private:
    bool HasState(std::string_view name) const;

    std::vector<AnimatorState> m_states;
    std::vector<AnimatorTransition> m_transitions;
    std::size_t m_defaultState = 0;
};

} // namespace engine

/*
 * Checks a set of states and trigger transitions as a whole when built, then answers lookups by
 * name with linear searches. Since the constructor has found every state that a `next` or `to`
 * names, looking one of those up later does not throw. No method changes the list, so an index
 * stays good as long as the controller does.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationError.h"

#include <algorithm>

namespace engine {

AnimatorController::AnimatorController(std::string defaultState, std::vector<AnimatorState> states,
                                       std::vector<AnimatorTransition> transitions)
    : m_states(std::move(states)), m_transitions(std::move(transitions)) {
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        const AnimatorState& state = m_states[i];
        if (!state.clip) {
            throw AnimationError("animator state '" + state.name + "' has no clip");
        }
        // Compares each state with those before it, so each pair is checked once. StateIndex
        // returns the first match, so a second state of the same name could not be reached by
        // name.
        for (std::size_t j = 0; j < i; ++j) {
            if (m_states[j].name == state.name) {
                throw AnimationError("animator state '" + state.name + "' is defined twice");
            }
        }
    }
    for (const AnimatorState& state : m_states) {
        // HasState searches the whole list, so a state may go on to one listed after it, or to
        // itself.
        if (!state.next.empty() && !HasState(state.next)) {
            throw AnimationError("animator state '" + state.name + "' goes on to unknown state '" + state.next + "'");
        }
    }
    for (const AnimatorTransition& transition : m_transitions) {
        // kAnyState stands for all states and need not be one itself, so it is excused here but
        // not as a destination.
        if (transition.from != kAnyState && !HasState(transition.from)) {
            throw AnimationError("trigger '" + transition.trigger + "' leads from unknown state '" + transition.from + "'");
        }
        if (!HasState(transition.to)) {
            throw AnimationError("trigger '" + transition.trigger + "' leads to unknown state '" + transition.to + "'");
        }
    }
    // Throws for an unknown default, which also rejects an empty list of states.
    m_defaultState = StateIndex(defaultState);
}

std::size_t AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].name == name) {
            return i;
        }
    }
    throw AnimationError("the animator has no state '" + std::string(name) + "'");
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::any_of(m_transitions.begin(), m_transitions.end(),
                       [trigger](const AnimatorTransition& transition) { return transition.trigger == trigger; });
}

bool AnimatorController::HasState(std::string_view name) const {
    return std::any_of(m_states.begin(), m_states.end(), [name](const AnimatorState& state) { return state.name == name; });
}

} // namespace engine

/*
 * Plays one tutorial step as a coroutine: delay, actions, start of the conditions, then polling
 * until they all hold. CheckConditions finally clears the mask and calls the manager's NextStep,
 * which activates the following step or ends the tutorial.
 */
#include "src/tutorial/TutorialStep.h"

#include "engine/core/SceneObject.h"
#include "src/tutorial/CustomAction.h"
#include "src/tutorial/TutorialCondition.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialMask.h"

#include <algorithm>

namespace bridgehold {

engine::Task TutorialStep::ExecuteStep() {
    if (m_delay != 0) {
        co_await engine::WaitForSeconds(m_delay);
    }
    for (const engine::Ref<CustomAction>& action : m_customActions) {
        if (CustomAction* live = action.Get()) {
            live->ExecuteStep();
        }
        // The frame passes even when the action no longer exists.
        co_await engine::NextFrame();
    }
    // Raised before the conditions start, so IsCurrentStep is already true inside StartCondition,
    // but still false while the actions run.
    m_isCurrentStep = true;
    for (const engine::Ref<TutorialCondition>& condition : m_conditions) {
        if (TutorialCondition* live = condition.Get()) {
            live->StartCondition();
        }
    }
    co_await engine::NextFrame();
    co_await CheckConditions();
}

engine::Task TutorialStep::CheckConditions() {
    // Checked before the first wait, so a step without conditions finishes at once.
    while (!AllConditionsHold()) {
        co_await engine::WaitForSecondsRealtime(ConditionCheckSeconds);
    }
    // Cleared before NextStep, which starts the next step or destroys them all.
    m_isCurrentStep = false;
    TutorialMask::Disable();
    if (TutorialManager* manager = TutorialManager::Instance()) {
        manager->NextStep();
    }
}

bool TutorialStep::AllConditionsHold() const {
    return std::all_of(m_conditions.begin(), m_conditions.end(), [](const engine::Ref<TutorialCondition>& condition) {
        TutorialCondition* live = condition.Get();
        // A condition that no longer exists counts as satisfied, so it cannot hold the tutorial
        // up.
        return live == nullptr || live->IsConditionSatisfied();
    });
}

bool TutorialStep::ContainsAction(const CustomAction& action) const {
    return std::any_of(m_customActions.begin(), m_customActions.end(),
                       [&](const engine::Ref<CustomAction>& kept) { return kept.Get() == &action; });
}

void TutorialStep::AddAction(CustomAction& action) {
    if (!ContainsAction(action)) {
        m_customActions.push_back(engine::RefTo(action));
    }
}

bool TutorialStep::ContainsCondition(const TutorialCondition& condition) const {
    return std::any_of(m_conditions.begin(), m_conditions.end(),
                       [&](const engine::Ref<TutorialCondition>& kept) { return kept.Get() == &condition; });
}

void TutorialStep::AddCondition(TutorialCondition& condition) {
    if (!ContainsCondition(condition)) {
        m_conditions.push_back(engine::RefTo(condition));
    }
}

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bridgehold {

class CustomAction;
class TutorialCondition;

// One step of the tutorial: after its delay it runs its actions, then waits until all of its
// conditions hold and hands over to the next step. Its object's children carry the actions and
// conditions.
class TutorialStep : public engine::Component {
public:
    static constexpr float ConditionCheckSeconds = 0.2f;

    // Seconds of game time before the actions run.
    float m_delay = 0;
    std::vector<engine::Ref<CustomAction>> m_customActions;
    std::vector<engine::Ref<TutorialCondition>> m_conditions;
    // Where a step that asks for a drag wants the player to let go, if it says.
    engine::Ref<engine::SceneObject> m_dropAt;

    // Run by the tutorial manager as the step begins; ends by calling its NextStep.
    engine::Task ExecuteStep();
    bool IsCurrentStep() const { return m_isCurrentStep; }

    bool ContainsAction(const CustomAction& action) const;
    void AddAction(CustomAction& action);
    bool ContainsCondition(const TutorialCondition& condition) const;
    void AddCondition(TutorialCondition& condition);

private:
    engine::Task CheckConditions();
    // In list order, stopping at the first that does not hold.
    bool AllConditionsHold() const;

    bool m_isCurrentStep = false;
};

} // namespace bridgehold

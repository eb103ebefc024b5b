#pragma once
#include "engine/core/Component.h"

namespace bridgehold {

// Something a tutorial step waits for. The step asks every 0.2 s of real time until all of its
// conditions hold.
class TutorialCondition : public engine::Component {
public:
    bool IsConditionSatisfied() { return CheckCondition(); }
    // The step has run its actions and starts waiting: a condition that counts what happens
    // "from now on" (a click) starts listening here, so a step run again after a restart
    // listens again.
    virtual void StartCondition() {}

protected:
    virtual bool CheckCondition() = 0;
};

} // namespace bridgehold

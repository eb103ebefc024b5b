#pragma once
#include "engine/core/Component.h"

namespace bridgehold {

// One thing a tutorial step does as it begins. Actions sit on child objects of their step, are
// set up when the script is authored and run in the step's order, one per frame.
class CustomAction : public engine::Component {
public:
    void ExecuteStep() { Step(); }

protected:
    virtual void Step() = 0;
};

} // namespace bridgehold

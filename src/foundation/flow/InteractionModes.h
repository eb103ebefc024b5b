#pragma once
#include "src/foundation/flow/SceneInterface.h"

namespace bridgehold {

// The two interaction modes, repair and grid upgrade, as the mode buttons below the input
// manager switch them. InputManager is the one that implements it.
class InteractionModes : public SceneInterface<InteractionModes> {
public:
    virtual void EnableRepairMode() = 0;
    virtual void DisableRepairMode() = 0;
    virtual void EnableUpgradeMode() = 0;
    virtual void DisableUpgradeMode() = 0;

protected:
    ~InteractionModes() = default;
};

} // namespace bridgehold

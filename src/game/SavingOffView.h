#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bridgehold {

// The warning at the top of the screen while the game plays without saving (SaveUtility's
// SavingOff): the player learns that this run's progress is not kept before it matters.
class SavingOffView : public engine::Component {
public:
    // Shown while saving is off; it holds SaveUtility::SavingOffMessage.
    engine::Ref<engine::SceneObject> m_warning;

protected:
    void Update() override;
};

} // namespace bridgehold

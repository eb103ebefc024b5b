#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace bridgehold {

// The warning's panel: its close button takes the warning screen down.
class WarningPanelView : public engine::Component {
public:
    engine::Ref<engine::Button> m_closeButton;

protected:
    void Start() override;

private:
    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold

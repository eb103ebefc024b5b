#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

// A modal warning over the game (the shredder's refusal to take the last attacking tower). While
// it is up the money panel makes room and the centre of the canvas is shown.
class WarningScreenView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_warningScreen;

    void WarningScreenActivate() { Show(true); }
    void WarningScreenDeactivate() { Show(false); }
    bool IsUp() const;

private:
    void Show(bool up) const;
};

} // namespace bridgehold

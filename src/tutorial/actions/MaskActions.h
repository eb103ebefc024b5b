#pragma once
#include "engine/core/Ref.h"
#include "src/tutorial/CustomAction.h"

namespace engine {
class BoxCollider;
class RectTransform;
} // namespace engine

namespace bridgehold {

// Darkens the screen around a world object, following it while the camera moves.
class FitBlendToColliderAction : public CustomAction {
public:
    engine::Ref<engine::BoxCollider> m_collider;

protected:
    void Step() override;
};

// Darkens the screen around a control.
class FitBlendToRectAction : public CustomAction {
public:
    engine::Ref<engine::RectTransform> m_rect;

protected:
    void Step() override;
};

} // namespace bridgehold

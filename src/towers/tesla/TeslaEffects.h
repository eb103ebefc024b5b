#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {

class Tesla;

// The tesla's spinning top: still right after a discharge, it spins up as the reload runs down
// and turns at its top rate while the tesla waits, ready, for a target. Also holds the barrel,
// where discharge trails start.
//
// Sits beside the Tesla component on the tesla's object, which keeps its health check.
class TeslaEffects : public engine::Component {
public:
    // Scene set-up.
    void SetRotateBase(engine::Ref<engine::SceneObject> rotateBase) { m_rotateBase = std::move(rotateBase); }
    void SetBarrel(engine::Ref<engine::SceneObject> barrel) { m_barrel = std::move(barrel); }
    void SetRotateSpeedMultiplier(float multiplier) { m_rotateSpeedMultiplier = multiplier; }

    engine::SceneObject* Barrel() const { return m_barrel.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<Tesla> m_tesla;
    engine::Ref<engine::SceneObject> m_rotateBase;
    engine::Ref<engine::SceneObject> m_barrel;
    float m_rotateSpeedMultiplier = 1.0f;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace bridgehold {

// The pulse that shows where to hold a finger to aim: it beats on its object while it plays and
// is hidden while stopped. It beats on real time, since the tutorial stops game time while it
// waits for the player to aim.
class AimingHighlight : public engine::Component {
public:
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.45f;

    void Play();
    void Stop();
    bool IsPlaying() const { return m_pulse.IsActive(); }

protected:
    void OnDestroy() override { m_pulse.Kill(); }

private:
    engine::Tween m_pulse;
};

} // namespace bridgehold

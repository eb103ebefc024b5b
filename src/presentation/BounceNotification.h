#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <glm/vec4.hpp>

namespace engine {
class Image;
}

namespace bridgehold {

// The pulsing attention marker on a button. Stopped it is white and still; bouncing it is
// tinted and pulses while it is on screen (a hidden marker's pulse waits until it is shown
// again). Nothing starts it during the tutorial, and a prestige stops it.
class BounceNotification : public engine::Component {
public:
    static constexpr float TintSeconds = 1.1f;
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float ShrinkSeconds = 0.6f;
    static constexpr float GrownScale = 1.1f;

    engine::Ref<engine::Image> m_markerImage;
    glm::vec4 m_color{0.313f, 1, 1, 1};

    void StartBouncing();
    // At once between waves; during a wave, once at its end.
    void StartBouncingAfterWave();
    void StopBouncing();
    bool IsStopped() const { return m_isStopped; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task Bounce();
    void ListenToPrestigeReset();

    bool m_isStopped = true;
    engine::Subscription m_waveEndSubscription;
    engine::Subscription m_resetSubscription;
};

} // namespace bridgehold

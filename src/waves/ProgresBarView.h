#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace bridgehold {

// The wave progress bar: during a wave it shows how much of the health standing at the wave's
// start is still standing; between waves it is empty and names the next wave.
class ProgresBarView : public engine::Component {
public:
    engine::Ref<engine::Image> m_progresWaveBar;
    engine::Ref<engine::Text> m_waveText;
    engine::Ref<engine::Text> m_waveButtonText;

    // The fill last shown, 0..1.
    float FillAmount() const { return m_fillAmount; }
    void WaveEndView();

    // The share of the health standing at a wave's start that still stands. Enemies left over
    // from between waves count in: they are what was killed below zero when the wave started.
    static float RemainingShare(std::int64_t killedNow, std::int64_t killedAtStart, std::int64_t healthOfWave);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Task ConnectToWaves();
    void SetFill(float fill);

    float m_fillAmount = 0;
    std::int64_t m_killedAtWaveStart = 0;
    engine::Subscription m_waveEndSubscription;
    engine::Subscription m_waveStartSubscription;
    engine::Subscription m_resetSubscription;
};

} // namespace bridgehold

/*
 * Keeps the surcharge on repairs: fractions repaired during a wave add up in m_sum, the multiplier
 * is derived from it, and the wave's end clears both.
 */
#include "src/repair/RepairIncreaser.h"

#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/flow/WaveProgress.h"

namespace bridgehold {

engine::Task RepairIncreaser::Initialize() {
    co_await WaveProgress::WaitUntillInitialized();
    // The instance is used without a null check, so the wait above must come first.
    m_waveEndSubscription = WaveProgress::Instance()->OnWaveEnd.Subscribe([this] { Reset(); });
    m_repairModeIncease = ContentSettings::Instance().RepairCostIncrease;
}

void RepairIncreaser::Stop() {
    m_waveEndSubscription.Cancel();
}

void RepairIncreaser::Increase(float percent) {
    const WaveProgress* waves = WaveProgress::Instance();
    if (waves == nullptr || !waves->WaveIsOngoing()) {
        return;
    }
    m_sum += percent;
    // Recomputed from the whole sum, so growth is linear: with a factor of 0.5, repairs of 0.4 and
    // 0.6 give 1 + 1.0 * 0.5 = 1.5.
    m_multiplier = 1 + m_sum * m_repairModeIncease;
}

void RepairIncreaser::Reset() {
    m_sum = 0;
    m_multiplier = 1;
}

} // namespace bridgehold

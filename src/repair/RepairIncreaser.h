#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace bridgehold {

// Repairs made during a wave make every further repair of that wave dearer: the multiplier grows
// with the health fractions repaired since the wave began, and is back to 1 when it ends.
class RepairIncreaser {
public:
    // Waits for the wave manager, then resets at every wave end.
    engine::Task Initialize();
    void Stop();
    void SetIncreaseFactor(float factor) { m_repairModeIncease = factor; }

    // Counts only while a wave is running.
    void Increase(float percent);
    void Reset();
    float Multiplier() const { return m_multiplier; }

private:
    float m_sum = 0;
    float m_multiplier = 1;
    float m_repairModeIncease = 1;
    engine::Subscription m_waveEndSubscription;
};

} // namespace bridgehold

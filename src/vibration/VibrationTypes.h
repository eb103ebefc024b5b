#pragma once
#include "src/foundation/content/TowerType.h"

namespace bridgehold {

// The shot vibrations waiting to be played, one flag per shooting tower type: however many shots
// of a type come meanwhile, one vibration stands for them all.
class VibrationTypes {
public:
    // Walls do not shoot; their flag is always clear.
    void SetVibration(TowerType type, bool queued);
    bool IsVibrationQueued(TowerType type) const;
    void Clear();

private:
    bool m_isTeslaVibration = false;
    bool m_isMortarVibration = false;
    bool m_isTurretVibration = false;
};

} // namespace bridgehold

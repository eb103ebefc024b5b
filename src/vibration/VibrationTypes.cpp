/*
 * VibrationManager sets a flag here when a shot is to be felt, looks through the flags in each
 * fixed step and clears one as its vibration starts.
 */
#include "src/vibration/VibrationTypes.h"

namespace bridgehold {

void VibrationTypes::SetVibration(TowerType type, bool queued) {
    switch (type) {
    case TowerType::Tesla: m_isTeslaVibration = queued; break;
    case TowerType::Mortar: m_isMortarVibration = queued; break;
    case TowerType::Turret: m_isTurretVibration = queued; break;
    case TowerType::Wall: break;
    }
}

bool VibrationTypes::IsVibrationQueued(TowerType type) const {
    switch (type) {
    case TowerType::Tesla: return m_isTeslaVibration;
    case TowerType::Mortar: return m_isMortarVibration;
    case TowerType::Turret: return m_isTurretVibration;
    case TowerType::Wall: break;
    }
    // Reached for a wall, so asking about one is allowed and answers no.
    return false;
}

void VibrationTypes::Clear() { m_isTeslaVibration = m_isMortarVibration = m_isTurretVibration = false; }

} // namespace bridgehold

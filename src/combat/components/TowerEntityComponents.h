#pragma once
#include "src/combat/components/CombatComponents.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace bridgehold {

// Records of the towers' child entities.

// The key of the owning tower in the TowerManager.
struct ParentComponent {
    std::int32_t ParentId = 0;
};

// The tower type of a child entity.
struct TurretEntity {};
struct MortarEntity {};
struct TeslaEntity {};
struct WallEntity {};

// Damage of one shot, of a shell's centre, or of one chain link.
struct AttackDamageComponent {
    std::int32_t Value = 0;
};

// Automatic targeting only takes an enemy nearer than this.
struct AttackRangeComponent {
    float MaxRange = 0;
};

// Blast radius of a mortar's shells.
struct AttackRadiusComponent {
    float Value = 0;
};

// Seconds until the next shot; 0 or less means ready.
struct AttackTimerStateComponent {
    float Value = 0;
};

// The reload period, 1 / attack speed, in seconds.
struct AttackTimerOriginalComponent {
    float OriginalValue = 0;
};

// Where the target stood when it was assigned; it does not follow the target.
struct TargetPositionComponent {
    glm::vec3 Value{0.0f};
};

// How many enemies a discharge may hit, and the longest jump between two of them.
struct TeslaAttackComponent {
    std::int32_t AttackCount = 0;
    float AttackTransitionMaxRange = 0;
};

} // namespace bridgehold

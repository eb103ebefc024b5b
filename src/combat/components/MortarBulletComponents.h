#pragma once
#include <cstdint>

namespace bridgehold {

// Records of mortar shells.

// Seconds since the shell's entity appeared, its centre damage and its blast radius.
struct MortarBulletEntity {
    float Lifetime = 0;
    std::int32_t Damage = 0;
    float Radius = 0;
};

// The key of the shell's scene object in the MortarBulletManager.
struct MortarBulletParentComponent {
    std::int32_t ParentId = 0;
};

} // namespace bridgehold

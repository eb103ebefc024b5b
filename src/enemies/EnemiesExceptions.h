#pragma once
#include <stdexcept>

namespace bridgehold {

// A row of the "Enemies" table that no enemy could be made from, such as a kind that cannot walk.
class EnemyKindException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An enemy kind names a sprite sheet the scene did not provide, or the scene has no enemy
// materials at all.
class EnemyMaterialException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The scene does not hold exactly the two "SpawnLineFlag" flags that mark the ends of the spawn
// line and the sides of the bridge.
class SpawnLineFlagsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bridgehold

#pragma once

namespace bridgehold {

// One entry of a wave's enemy list: Num enemies of level Id.
struct EnemiesGroup {
    int Id = 0;
    int Num = 0;

    friend bool operator==(const EnemiesGroup&, const EnemiesGroup&) = default;
};

} // namespace bridgehold

#pragma once
#include "src/foundation/lifecycle/Singleton.h"

#include <map>

namespace bridgehold {

// How far above its boss each boss kind's health bar is carried, from the "hpBarOffset" column
// of the enemies table, read once for every boss kind.
class BossHpBarOffsetRepo : public Singleton<BossHpBarOffsetRepo> {
public:
    BossHpBarOffsetRepo();

    // EnemyRenderingException for a level that is no boss.
    float operator[](int index) const;

private:
    std::map<int, float> m_offsets;
};

} // namespace bridgehold

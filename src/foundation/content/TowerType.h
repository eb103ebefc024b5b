#pragma once
#include <array>

namespace bridgehold {

// There is no 3: the values are stored in saves and content, so a removed kind keeps its gap.
enum class TowerType { Wall = 0, Turret = 1, Mortar = 2, Tesla = 4 };

// The members of TowerType, for Extensions::Next.
constexpr std::array<TowerType, 4> DeclaredValues(TowerType) {
    return {TowerType::Wall, TowerType::Turret, TowerType::Mortar, TowerType::Tesla};
}

} // namespace bridgehold

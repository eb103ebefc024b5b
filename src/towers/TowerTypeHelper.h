#pragma once
#include "src/foundation/content/TowerType.h"

#include <array>
#include <string>
#include <string_view>

namespace bridgehold {

class TowerTypeHelper {
public:
    TowerTypeHelper() = delete;

    // The stat table of a type; NotImplementedException for a value outside the four.
    static std::string_view TableName(TowerType type);
    static constexpr std::array<TowerType, 4> AllTypes() {
        return {TowerType::Wall, TowerType::Turret, TowerType::Mortar, TowerType::Tesla};
    }
    // "Wall", "Turret", ...; the number in brackets for a value outside the four, because this
    // names types in reports of faults, where the odd value is the interesting part.
    static std::string Name(TowerType type);
};

} // namespace bridgehold

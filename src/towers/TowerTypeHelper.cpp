/*
 * Maps a tower type to its stat table and to a readable name; an unknown value makes the first
 * throw but not the second.
 */
#include "src/towers/TowerTypeHelper.h"

#include "src/towers/TowerExceptions.h"

namespace bridgehold {

std::string_view TowerTypeHelper::TableName(TowerType type) {
    switch (type) {
    case TowerType::Wall:
        return "Walls";
    case TowerType::Turret:
        return "Turrets";
    case TowerType::Mortar:
        return "Mortars";
    case TowerType::Tesla:
        return "Teslas";
    }
    throw NotImplementedException("No stat table for tower type " + Name(type));
}

std::string TowerTypeHelper::Name(TowerType type) {
    switch (type) {
    case TowerType::Wall:
        return "Wall";
    case TowerType::Turret:
        return "Turret";
    case TowerType::Mortar:
        return "Mortar";
    case TowerType::Tesla:
        return "Tesla";
    }
    // A value cast from 7 becomes "TowerType(7)". This must not throw for an odd value, since
    // TableName builds its exception text from it.
    return "TowerType(" + std::to_string(static_cast<int>(type)) + ")";
}

} // namespace bridgehold

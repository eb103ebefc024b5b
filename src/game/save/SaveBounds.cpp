#include "src/game/save/SaveBounds.h"

#include "src/enemies/EnemiesRepo.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/grid/GridUpgradeRepo.h"
#include "src/towers/TowerTypeHelper.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

SaveBounds SaveBounds::FromContent() {
    SaveBounds bounds;
    // A tower's id is its template's index: one template per level of every type.
    bounds.TowerIds = static_cast<int>(TowerTypeHelper::AllTypes().size()) * ContentSettings::Instance().ItemLevels;
    bounds.MostCellLevel = GridUpgradeRepo::Instance().MaxEffectiveLevel();
    bounds.EnemyLevels = EnemiesRepo::Instance().TotalNumberOfEnemiesKinds();
    bounds.MostWaveNumber = WavesManager::MostWaveNumber;
    return bounds;
}

} // namespace bridgehold

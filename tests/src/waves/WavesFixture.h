#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "src/enemies/EnemyCreator.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/grid/GridCell.h"
#include "src/towers/Turret.h"
#include "src/waves/BetweenWavesTimerCalculator.h"
#include "src/waves/Spawner.h"
#include "src/waves/WavesManager.h"
#include "tests/src/enemies/EnemiesFixture.h"

#include <string>
#include <vector>

namespace bridgehold::testing {

// Every settings row, with three wave rows so that the repeat of the last row is near.
inline const char* const WavesSettingsTable =
    "Setting,Value,SecondaryValue\nTypes,Number,Number\n"
    "CrateDropTypes,4,\nItemLevels,10,\nDefaultCrateSpawnTime,30,\nDroneSpawnChance,0.2,0.1\nMaxIdleTime,120,\n"
    "QTENormalReward,2,6\nQTEPremiumReward,5,10\nEnemyHpToGold,1,\nBetweenWavesScaler,1.5,\nBetweenWavesMaxFreq,2,\n"
    "NumberOfMaterials,2,\nGoldPerSecondMultiplier,1,\nRepairCostIncrease,0.5,\nInitialResources,1000,0\n"
    "NumberOfWaves,3,\nHpBarMesh,1.2,0.15\nPostProcessMinimumRam,3000,\n";

// Rows -1 to 3 without row 2 (a gap falls back to the last row), and named rows for the
// spawner's cases. Level 2 and 3 are bosses; level 4 is too tough for any test defence.
inline const char* const WavesTable =
    "Wave,id,idPrestige,winPrize,respectTheOrder,durationTime,numberOfEnemies\n"
    "Types,Number,Number,Number,Number,Number,Text\n"
    "-1,0,0,0,1,1,\"[{\"\"Id\"\":0,\"\"Num\"\":1}]\"\n"
    "0,1,0,5,0,2,\"[{\"\"Id\"\":0,\"\"Num\"\":2}]\"\n"
    "1,2,0,0,0,1,\"[{\"\"Id\"\":0,\"\"Num\"\":1}]\"\n"
    "3,4,1,7,0,1,\"[{\"\"Id\"\":1,\"\"Num\"\":1}]\"\n"
    "pace,9,0,0,0,60,\"[{\"\"Id\"\":0,\"\"Num\"\":30}]\"\n"
    "burst,9,0,0,0,0.0625,\"[{\"\"Id\"\":0,\"\"Num\"\":8}]\"\n"
    "crowd,9,0,0,0,0,\"[{\"\"Id\"\":0,\"\"Num\"\":1700}]\"\n"
    "nobody,9,0,0,0,10,\"[]\"\n"
    "ordered,9,0,-3,1,10,"
    "\"[{\"\"Id\"\":1,\"\"Num\"\":2},{\"\"Id\"\":2,\"\"Num\"\":1},{\"\"Id\"\":0,\"\"Num\"\":0},"
    "{\"\"Id\"\":0,\"\"Num\"\":-3},{\"\"Id\"\":0,\"\"Num\"\":1}]\"\n"
    "boss10x1,9,0,0,0,10,\"[{\"\"Id\"\":0,\"\"Num\"\":10},{\"\"Id\"\":2,\"\"Num\"\":1}]\"\n"
    "boss10x2,9,0,0,0,10,\"[{\"\"Id\"\":0,\"\"Num\"\":10},{\"\"Id\"\":2,\"\"Num\"\":2}]\"\n"
    "boss9x3,9,0,0,0,10,\"[{\"\"Id\"\":0,\"\"Num\"\":9},{\"\"Id\"\":2,\"\"Num\"\":3}]\"\n"
    "boss1x2,9,0,0,0,10,\"[{\"\"Id\"\":2,\"\"Num\"\":1},{\"\"Id\"\":3,\"\"Num\"\":1},{\"\"Id\"\":0,\"\"Num\"\":1}]\"\n"
    "mixed,9,0,0,0,10,\"[{\"\"Id\"\":0,\"\"Num\"\":6},{\"\"Id\"\":1,\"\"Num\"\":6}]\"\n"
    "tough,9,0,0,0,10,\"[{\"\"Id\"\":4,\"\"Num\"\":3}]\"\n"
    "broken,9,0,0,0,10,\"[{\"\"Id\"\":0}]\"\n";

inline std::vector<EnemyKindRow> WaveKinds() {
    std::vector<EnemyKindRow> kinds(5);
    const int hp[] = {10, 100, 1000, 2000, 1000000000};
    const float speed[] = {1, 2, 1, 1, 1};
    for (int level = 0; level < 5; ++level) {
        kinds[level].level = level;
        kinds[level].hp = hp[level];
        kinds[level].speed = speed[level];
        kinds[level].distance = 1;
        kinds[level].isBoss = level == 2 || level == 3 ? 1 : 0;
    }
    return kinds;
}

// The enemies' scene (combat world, grid, the spawn line at z = -60, enemy materials) with the
// wave tables. A wave manager is added by the tests that want one.
class WavesTest : public EnemiesTest {
protected:
    WavesTest() : EnemiesTest(WaveKinds()) {
        LoadTables({{"Enemies", EnemiesTable(WaveKinds())},
                    {"Settings", WavesSettingsTable},
                    {"Waves", WavesTable},
                    {"Grid", TestGridTable},
                    {"GridThresholds", TestThresholdsTable}});
    }

    // A started wave manager, on its own object.
    WavesManager& StartedWavesManager() {
        WavesManager& manager = m_engine.CreateObject("Waves").AddComponent<WavesManager>();
        Frames(1);
        return manager;
    }

    // One frame per fixed step, so that a test counts steps.
    void Steps(int count) { Frames(count, engine::Time::kFixedDeltaTime); }

    // A turret that never starts, on a new cell at (x, 0, z): the estimate only reads where it
    // stands and its stats.
    Turret& TurretAt(float x, float z, float range, float attackSpeed, int damage) {
        const int index = m_towers++;
        engine::SceneObject& cellObject = m_engine.CreateObject("Cell" + std::to_string(index));
        cellObject.GetTransform().SetPosition({x, 0, z});
        GridCell& cell = cellObject.AddComponent<GridCell>();
        cell.Initialize(index);
        cell.Unlock();
        engine::SceneObject& towerObject = m_engine.CreateObject("Turret" + std::to_string(index));
        towerObject.SetActive(false);
        towerObject.GetTransform().SetPosition({x, 0, z});
        Turret& turret = towerObject.AddComponent<Turret>();
        turret.RangeMax = range;
        turret.AttackSpeed = attackSpeed;
        turret.AttackDamage = damage;
        cell.SetObject(&towerObject);
        return turret;
    }
};

} // namespace bridgehold::testing

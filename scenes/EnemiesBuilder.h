#pragma once
#include <vector>

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The enemies' looks: one sprite-sheet material per "materialId" of the enemies table, and the
// boss health bar's fill and background, in an EnemiesReferenceManager under `parent`.
void BuildEnemyMaterials(engine::SceneObject& parent);

// The frame count of each of the "NumberOfMaterials" sprite sheets, by "materialId": the
// "frames" of the enemy kinds drawn with it (1 for a sheet no kind uses). Throws
// EnemyMaterialException for a kind whose sheet is outside the list, and for two kinds that share
// a sheet but not its frame count.
std::vector<int> EnemySheetFrames();

} // namespace bridgehold::scenes

#pragma once

namespace engine {
class SceneObject;
}

namespace bridgehold::scenes {

// The enemies' looks: one sprite-sheet material per "materialId" of the enemies table, and the
// boss health bar's fill and background, in an EnemiesReferenceManager under `parent`.
void BuildEnemyMaterials(engine::SceneObject& parent);

} // namespace bridgehold::scenes

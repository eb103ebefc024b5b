#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace bridgehold {
class FloatingText;
class GridCell;
template <class T>
class ObjectPool;
} // namespace bridgehold

namespace bridgehold::scenes {

// The labels floating over the cells: a locked cell's price, an unlocked cell's upgrade, and the
// repair label of the tower standing on it.
engine::ObjectTemplate GridLockedLabelTemplate();
// An upgrade label shows the effectiveness an upgrade gained as a text from `floatingTexts`.
engine::ObjectTemplate GridUpgradeLabelTemplate(engine::Ref<ObjectPool<FloatingText>> floatingTexts = {});
// The texts that rise from the labels, shared by all of them.
ObjectPool<FloatingText>& BuildFloatingTexts(engine::SceneObject& parent);
// The places of the cell's labels and its repair label.
void AddCellLabels(GridCell& cell);

} // namespace bridgehold::scenes

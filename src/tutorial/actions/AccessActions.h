#pragma once
#include "engine/core/Ref.h"
#include "src/tutorial/CustomAction.h"

namespace engine {
class Selectable;
}

namespace bridgehold {

// Sets what the player may do during the step: every flag of the tutorial's token, so a step
// never inherits the blocks of the one before (a resumed tutorial starts with a fresh token).
class BlockAccessAction : public CustomAction {
public:
    bool m_blockTowerDrag = false;
    bool m_blockAiming = false;
    bool m_blockGridMode = false;
    bool m_blockRepairMode = false;
    bool m_blockQuickTimeEvent = false;
    bool m_blockCameraPanning = false;
    bool m_blockSpawningBetweenWaves = false;
    bool m_blockShredder = false;

protected:
    void Step() override;
};

// Leaves one control clickable (or none).
class BlockUiAction : public CustomAction {
public:
    engine::Ref<engine::Selectable> m_control;

protected:
    void Step() override;
};

} // namespace bridgehold

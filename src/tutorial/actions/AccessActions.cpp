/*
 * Applies a step's restrictions through the tutorial manager: blocks on the shared access token,
 * and which control stays clickable.
 */
#include "src/tutorial/actions/AccessActions.h"

#include "engine/ui/Selectable.h"
#include "src/tutorial/TutorialManager.h"

namespace bridgehold {

void BlockAccessAction::Step() {
    TutorialManager* manager = TutorialManager::Instance();
    if (manager == nullptr) {
        return;
    }
    BlockAccessToken& token = manager->BlockToken();
    // Flags that are false are written too, so an action left at its defaults lifts all eight
    // blocks.
    token.BlockTowerDrag = m_blockTowerDrag;
    token.BlockAiming = m_blockAiming;
    token.BlockGridMode = m_blockGridMode;
    token.BlockRepairMode = m_blockRepairMode;
    token.BlockQuickTimeEvent = m_blockQuickTimeEvent;
    token.BlockCameraPanning = m_blockCameraPanning;
    token.BlockSpawningBetweenWaves = m_blockSpawningBetweenWaves;
    token.BlockShredder = m_blockShredder;
}

void BlockUiAction::Step() {
    if (const TutorialManager* manager = TutorialManager::Instance()) {
        // An empty reference passes null, which leaves every registered control disabled.
        manager->DisableAllButtonsExcept(m_control.Get());
    }
}

} // namespace bridgehold

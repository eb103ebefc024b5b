/*
 * Matches the warning to SaveUtility on every update; it stays hidden until SaveUtility is
 * initialized, and SetActive runs only on a change.
 */
#include "src/game/SavingOffView.h"

#include "engine/core/SceneObject.h"
#include "src/game/save/SaveUtility.h"

namespace bridgehold {

void SavingOffView::Update() {
    engine::SceneObject* warning = m_warning.Get();
    if (warning == nullptr) {
        return;
    }
    const bool off = SaveUtility::IsInitialized() && SaveUtility::Instance().SavingOff();
    if (warning->ActiveSelf() != off) {
        warning->SetActive(off);
    }
}

} // namespace bridgehold

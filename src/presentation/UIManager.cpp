/*
 * Switches the centre object on or off through its Ref.
 */
#include "src/presentation/UIManager.h"

namespace bridgehold {

void UIManager::ShowCenterOfCanvas(bool shown) const {
    if (engine::SceneObject* center = CenterOfCanvas()) {
        center->SetActive(shown);
    }
}

} // namespace bridgehold

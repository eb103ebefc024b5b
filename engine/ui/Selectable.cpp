/*
 * Passes clicks and drags on to the overridable handlers only while the widget is interactable.
 */
#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::Click() {
    if (IsInteractable()) {
        OnPointerClick();
    }
}

bool Selectable::Drag(const glm::vec2& screenPoint) { return IsInteractable() && OnPointerDrag(screenPoint); }

} // namespace engine

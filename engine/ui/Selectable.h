#pragma once
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

// A widget a finger can use: a button, a toggle, a slider. A widget that is not interactable
// still covers what lies under it, so a greyed-out button swallows the touch instead of letting
// it fall through to the battlefield.
class Selectable : public Component {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return m_interactable && IsActiveAndEnabled(); }

    // A finger was lifted over the widget it went down on. Does nothing unless interactable.
    void Click();
    // A finger went down on the widget or moved while held on it. Answers whether the widget
    // follows the finger (a slider does); such a drag does not scroll a list around it.
    bool Drag(const glm::vec2& screenPoint);

protected:
    virtual void OnPointerClick() {}
    virtual bool OnPointerDrag(const glm::vec2& /*screenPoint*/) { return false; }

private:
    bool m_interactable = true;
};

} // namespace engine

/*
 * Raises an event for outside code whenever the inherited click hook runs.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Event<>& OnClick() { return m_onClick; }

protected:
    void OnPointerClick() override { m_onClick.Invoke(); }

private:
    Event<> m_onClick;
};

} // namespace engine

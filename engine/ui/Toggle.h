#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; a click flips it. OnValueChanged is raised with the new value whenever the
// value changes, by a click or by code.
class Toggle : public Selectable {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return m_group.Get(); }
    // Joining a group while on switches the group's other toggles off. nullptr leaves the group.
    void SetGroup(ToggleGroup* group);
    Event<bool>& OnValueChanged() { return m_onValueChanged; }

protected:
    void OnPointerClick() override;
    void OnDestroy() override;

private:
    void Apply(bool on, bool notify);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Event<bool> m_onValueChanged;
};

} // namespace engine

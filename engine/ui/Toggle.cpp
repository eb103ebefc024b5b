/*
 * Flips a switch and keeps its group in step: each change goes through Apply, which stores the
 * state, has the group switch the others off, and only then raises this toggle's event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    if (on == m_isOn) {
        return;
    }
    // Stored first, so listeners of the toggles being switched off already see this one on.
    m_isOn = on;
    if (on) {
        if (ToggleGroup* group = m_group.Get()) {
            group->SwitchOffAllBut(*this);
        }
    }
    if (notify) {
        m_onValueChanged.Invoke(on);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) {
        old->Remove(*this);
    }
    m_group = group != nullptr ? RefTo(*group) : Ref<ToggleGroup>();
    if (group != nullptr) {
        group->Add(*this);
        if (m_isOn) {
            group->SwitchOffAllBut(*this);
        }
    }
}

void Toggle::OnPointerClick() {
    const ToggleGroup* group = m_group.Get();
    // Only a click is held back here; SetIsOn can still switch the toggle off.
    if (m_isOn && group != nullptr && !group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = m_group.Get()) {
        group->Remove(*this);
    }
}

} // namespace engine

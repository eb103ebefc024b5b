#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Add(Toggle& toggle) { m_toggles.push_back(RefTo(toggle)); }

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase_if(m_toggles, [&toggle](const Ref<Toggle>& member) { return !member || member.Get() == &toggle; });
}

void ToggleGroup::SwitchOffAllBut(const Toggle& keep) {
    // A copy: a listener may move toggles between groups while we switch them off.
    const std::vector<Ref<Toggle>> members = m_toggles;
    for (const Ref<Toggle>& member : members) {
        Toggle* toggle = member.Get();
        if (toggle != nullptr && toggle != &keep) {
            toggle->SetIsOn(false);
        }
    }
}

} // namespace engine

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
} // namespace engine

namespace bridgehold {

class Tower;

// The small label over a cell in repair mode: the standing tower's health and the price of a
// full repair. A tower at full health shows none.
class GridRepairLabelView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_label;
    engine::Ref<engine::Image> m_healthBar;
    engine::Ref<engine::Text> m_price;

    void Activate();
    void Deactivate();
    void UpdateHealthView(const Tower& tower);
    bool IsShown() const;
};

} // namespace bridgehold

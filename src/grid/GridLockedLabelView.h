#pragma once
#include "src/grid/GridLabelBaseView.h"

namespace engine {
class Text;
}

namespace bridgehold {

// The label of a locked cell: its unlock price and the effectiveness it opens with; a tap buys it.
class GridLockedLabelView : public GridLabelBaseView {
public:
    engine::Ref<engine::Text> m_cost;
    engine::Ref<engine::Text> m_baseEffectiveness;

    void TapAction() override;
    void UpdateView(bool withFill) override;
};

} // namespace bridgehold

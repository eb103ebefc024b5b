#pragma once
#include "src/grid/GridLabelBaseView.h"

namespace engine {
class Text;
}

namespace bridgehold {

class FloatingTextSource;

// The label of an unlocked cell: the price of the next upgrade (as many levels as the selector
// asks), the cell's effectiveness and level, and a bar of the progress from one effectiveness
// threshold to the next; a tap upgrades the cell.
class GridUpgradeLabelView : public GridLabelBaseView {
public:
    static constexpr float ChangeDurration = 0.81f;
    static constexpr const char* LastLevelText = "MAX";

    engine::Ref<engine::Text> m_cost;
    engine::Ref<engine::Text> m_effectiveness;
    engine::Ref<engine::Text> m_level;
    engine::Ref<engine::Image> m_progres;
    // Shows the effectiveness an upgrade gained.
    engine::Ref<FloatingTextSource> m_floatingTexts;

    void TapAction() override;
    void UpdateView(bool withFill) override;

private:
    void SetFillAmount(int level);
    // The bar runs on to the new fill, wrapping round through full when a threshold was passed.
    engine::Task AnimateFill();

    float m_fillAmount = 0;
    float m_change = 0;
    bool m_cooIsActive = false;
};

} // namespace bridgehold

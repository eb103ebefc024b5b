#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace bridgehold {

class GridCell;

// The floating label above a cell in the grid-upgrade mode: what the cell costs and what it
// gives, and the tap that buys it. Its button is named "GridLabel/<cell index>", whichever kind
// of label the cell has at the moment. Its world-space canvas faces the camera on its own.
class GridLabelBaseView : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.21f;
    static constexpr float UnaffordableAlpha = 0.6f;

    engine::Ref<engine::Image> m_button;
    engine::Ref<engine::Button> m_clickButton;

    static std::string ButtonName(int cellIndex) { return "GridLabel/" + std::to_string(cellIndex); }

    // Binds the tap too: a label is made hidden, and must answer as soon as it is shown.
    void Initialize(GridCell& cell);
    void SetInteractionEnabled(bool enabled);
    // Dimmed while the balance does not reach the price.
    void Affordable(bool condition);

    virtual void TapAction() = 0;
    virtual void UpdateView(bool withFill) = 0;
    virtual void MoveIn();
    virtual void MoveOut();
    bool IsShown() const;

protected:
    GridCell* Cell() const { return m_gridCell.Get(); }

    void OnDestroy() override;

private:
    engine::Ref<GridCell> m_gridCell;
    engine::Tween m_fade;
    engine::Subscription m_clickSubscription;
};

} // namespace bridgehold

/*
 * Ties a label to its cell and button, and fades the button's image with affordability. A tap
 * reaches the derived class through TapAction, and Initialize ends by having UpdateView fill in
 * the contents, so the cell must be stored first.
 */
#include "src/grid/GridLabelBaseView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/grid/GridCell.h"

namespace bridgehold {

void GridLabelBaseView::Initialize(GridCell& cell) {
    m_gridCell = engine::RefTo(cell);
    // A repeated call swaps the cell but keeps the one subscription, so a tap never acts twice.
    if (engine::Button* button = m_clickButton.Get(); button != nullptr && !m_clickSubscription.IsActive()) {
        button->Object().SetName(ButtonName(cell.Index()));
        m_clickSubscription = button->OnClick().Subscribe([this] {
            // Asked at each tap, since access can change after binding.
            if (BlockAccessManager::Instance().CanUpgradeGrid()) {
                TapAction();
            }
        });
    }
    UpdateView(true);
}

void GridLabelBaseView::SetInteractionEnabled(bool enabled) {
    if (engine::Button* button = m_clickButton.Get()) {
        button->SetInteractable(enabled);
    }
}

void GridLabelBaseView::Affordable(bool condition) {
    engine::Image* image = m_button.Get();
    if (image == nullptr) {
        return;
    }
    const float alpha = image->Color().a;
    const float target = condition ? 1.0f : UnaffordableAlpha;
    // An image already at its target starts no new tween; one caught at 0.8 fades on from there.
    if ((condition && alpha < 1) || (!condition && alpha > UnaffordableAlpha)) {
        m_fade.Kill();
        glm::vec4 color = image->Color();
        color.a = target;
        m_fade = engine::TweenColor(*image, color, FadeSeconds);
    }
}

void GridLabelBaseView::MoveIn() {
    Object().SetActive(true);
}

void GridLabelBaseView::MoveOut() {
    Object().SetActive(false);
}

bool GridLabelBaseView::IsShown() const {
    return Object().ActiveInHierarchy();
}

void GridLabelBaseView::OnDestroy() {
    m_fade.Kill();
}

} // namespace bridgehold

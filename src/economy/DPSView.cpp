/*
 * Writes the total tower damage on a label and colours it by the change in gold per second, so
 * text and flash come from different figures. A flash is two tweens in a row, to the colour and
 * back to white, 0.15 s each.
 */
#include "src/economy/DPSView.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/foundation/currency/NumberFormater.h"

#include <glm/vec4.hpp>

namespace bridgehold {
namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};

} // namespace

void DPSView::UpdateDPSView() {
    const OnlineIncomeManager* income = OnlineIncomeManager::Instance();
    engine::Text* text = m_damagePerSecondText.Get();
    if (income == nullptr || text == nullptr) {
        return;
    }
    text->SetText("<size=80%>DMG:</size>" +
                  NumberFormater::GetGoldRoundedDown(income->AllTowerDMG().Value()) + "/s");

    const Gold oldGold = income->OldGoldPerSecond();
    const Gold newGold = income->GoldPerSecond();
    if (oldGold > newGold) {
        Flash(kRed);
    } else if (newGold > oldGold) {
        Flash(kGreen);
    } else {
        // With no change the label still fades to white, so one caught partly coloured does not
        // stay that way.
        m_tween = engine::TweenColor(*text, kWhite, FlashSeconds);
    }
}

void DPSView::Flash(const glm::vec4& color) {
    // Used without a null check here because UpdateDPSView has already made one before calling.
    engine::Text* text = m_damagePerSecondText.Get();
    m_tween = engine::TweenColor(*text, color, FlashSeconds);
    // The view or its label may be gone when the tween ends, so the callback holds a reference and
    // looks both up again.
    m_tween.OnComplete([self = engine::RefTo(*this)] {
        DPSView* view = self.Get();
        engine::Text* shown = view != nullptr ? view->m_damagePerSecondText.Get() : nullptr;
        if (shown != nullptr) {
            view->m_tween = engine::TweenColor(*shown, kWhite, FlashSeconds);
        }
    });
}

} // namespace bridgehold

/*
 * Draws progress towards the next prestige and leads the player through confirming it.
 * SetPrestigeValues stores the level's row and refreshes only the reward texts; ProgresBarUpdate
 * turns that row and the current wave into the fill, the marks and the offer. The redraw runs at
 * start, on each prestige reset and after a confirmation, and does nothing until a row has been
 * set. The reset itself is left to PrestigeManager.
 */
#include "src/prestige/PrestigeProggresBarView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/presentation/BounceNotification.h"
#include "src/prestige/PrestigeManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bridgehold {
namespace {

void Stop(BounceNotification* marker) {
    if (marker != nullptr) {
        marker->StopBouncing();
    }
}

void PlaceFrame(engine::RectTransform* frame, float x, float y) {
    if (frame != nullptr) {
        frame->SetAnchoredPosition({x, y});
    }
}

} // namespace

void PrestigeProggresBarView::Start() {
    const engine::Ref<PrestigeProggresBarView> self = engine::RefTo(*this);
    m_resetSubscription = PrestigeResetManager::Instance().Subscribe([self] {
        if (PrestigeProggresBarView* bar = self.Get()) {
            bar->ProgresBarUpdate();
        }
    });
    if (engine::Button* button = m_prestigeButton.Get()) {
        m_prestigeSubscription = button->OnClick().Subscribe([self] {
            if (PrestigeProggresBarView* bar = self.Get()) {
                bar->ShowConfirmation(true);
                Stop(bar->m_panelNotification.Get());
            }
        });
    }
    if (engine::Button* confirm = m_confirmButton.Get()) {
        m_confirmSubscription = confirm->OnClick().Subscribe([self] {
            PrestigeProggresBarView* bar = self.Get();
            if (bar == nullptr) {
                return;
            }
            if (PrestigeManager* manager = PrestigeManager::Instance()) {
                manager->Prestige();
            }
            // The confirmation closes whether or not Prestige() carried out the reset, as it
            // returns without effect below the threshold or while an earlier one settles.
            bar->ShowConfirmation(false);
            Stop(bar->m_notification.Get());
            // Comes after the marker is stopped, so the redraw has the last word: it starts the
            // marker again if the wave still reaches the first threshold.
            bar->ProgresBarUpdate();
        });
    }
    if (engine::Button* exit = m_exitButton.Get()) {
        m_exitSubscription = exit->OnClick().Subscribe([self] {
            if (PrestigeProggresBarView* bar = self.Get()) {
                bar->ShowConfirmation(false);
            }
        });
    }
    ProgresBarUpdate();
}

void PrestigeProggresBarView::SetPrestigeValues(const PrestigeLevel& level) {
    // Equal thresholds are refused too, so 20/20 throws just as 30/20 does. The check precedes the
    // assignment, so the previous level stays in place on failure.
    if (level.FirstThreshold() >= level.SecondThreshold()) {
        throw std::invalid_argument("First border cannot be higher than second border:" +
                                    std::to_string(level.FirstThreshold()) + "/" + std::to_string(level.SecondThreshold()));
    }
    m_level = level;
    RefreshRewardTexts();
}

void PrestigeProggresBarView::RefreshRewardTexts() const {
    // The amount is for the wave being played, so it reads zero below the first threshold, as it
    // does with no level set.
    const std::string reward = m_level ? m_level->GetReward().GetText() : "0";
    if (engine::Text* label = m_rewardText.Get()) {
        label->SetText(reward);
    }
    if (engine::Text* confirmation = m_confirmationText.Get()) {
        confirmation->SetText(reward + TokensSuffix);
    }
}

void PrestigeProggresBarView::ProgresBarUpdate() {
    if (!m_level) {
        return;
    }
    const WavesManager* waves = WavesManager::Instance();
    const int first = m_level->FirstThreshold();
    const int final = m_level->SecondThreshold();
    // Capped at the final threshold so that the fill does not outgrow the background in a long
    // run.
    const int reached = std::min(waves != nullptr ? waves->CurrentWaveNumber() : 0, final);
    const engine::RectTransform* background = m_barBackground.Get();
    const float width = background != nullptr ? background->Rect().Size().x : 0;
    // The bar's width stands for the waves from 0 to the final threshold. With a width of 600 and
    // thresholds 20 and 40, a wave is 15 wide: wave 30 fills 450, the first mark stands at 300 and
    // the last at 600; wave 55 counts as 40 and fills 600.
    const float perWave = width / static_cast<float>(final);
    if (engine::RectTransform* fill = m_fill.Get()) {
        fill->SetSizeDelta({perWave * static_cast<float>(std::max(reached, 0)), fill->SizeDelta().y});
    }
    // The capped wave is fine to compare, because SetPrestigeValues keeps the first threshold
    // below the final one.
    const bool open = reached >= first;
    // The button is tested before Object() is called on it; an absent one goes into the list as
    // null and is skipped.
    for (engine::SceneObject* shown : {m_prestigeButton.Get() != nullptr ? &m_prestigeButton->Object() : nullptr,
                                       m_rewardObject.Get()}) {
        if (shown != nullptr) {
            shown->SetActive(open);
        }
    }
    if (BounceNotification* marker = m_notification.Get()) {
        if (open) {
            marker->StartBouncing();
        } else {
            // After a reset the wave falls back below the threshold, and this branch ends the
            // bouncing.
            marker->StopBouncing();
        }
    }
    const engine::RectTransform* finalFrame = m_finalBorderFrame.Get();
    // Both frames take half the final frame's height, which keeps the two marks level with each
    // other.
    const float y = finalFrame != nullptr ? finalFrame->Rect().Size().y / 2 : 0;
    PlaceFrame(m_firstBorderFrame.Get(), perWave * static_cast<float>(first), y);
    PlaceFrame(m_finalBorderFrame.Get(), perWave * static_cast<float>(final), y);
    if (engine::Text* label = m_firstBorderText.Get()) {
        label->SetText(std::to_string(first));
    }
    if (engine::Text* label = m_finalBorderText.Get()) {
        label->SetText(std::to_string(final));
    }
    RefreshRewardTexts();
}

void PrestigeProggresBarView::ShowConfirmation(bool shown) const {
    if (engine::SceneObject* panel = m_confirmationPanel.Get()) {
        panel->SetActive(shown);
    }
}

bool PrestigeProggresBarView::IsConfirmationShown() const {
    const engine::SceneObject* panel = m_confirmationPanel.Get();
    return panel != nullptr && panel->ActiveSelf();
}

} // namespace bridgehold

/*
 * Carries one node from content to purchase: LoadOnStart reads its row and binds its action, a
 * click checks the wallet, runs the action, pays and counts the use, and the nodes after it are
 * then asked whether they can open. A single counter holds the whole state: -1 is locked, 0 is
 * open but not bought, and higher values count purchases up to the limit. The card is redrawn from
 * that counter.
 */
#include "src/prestige/Prestige.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/prestige/PrestigeContainerView.h"
#include "src/prestige/PrestigeContentException.h"
#include "src/prestige/PrestigeManager.h"
#include "src/sound/SoundManager.h"

#include <algorithm>
#include <string>

namespace bridgehold {

void Prestige::LoadOnStart() {
    PrestigeContainerView* card = m_model.Get();
    if (card != nullptr && card->m_button.Get() != nullptr) {
        m_clickSubscription = card->m_button->OnClick().Subscribe([self = engine::RefTo(*this)] {
            if (Prestige* node = self.Get()) {
                node->ClickAction();
            }
        });
    }
    try {
        PrestigeButtonData data(m_id);
        // May throw for an unknown action, so m_data is filled only after it; a node with data
        // therefore has an action to call.
        m_clickEvent = PrestigeActions::Actions(data.ActionName);
        m_data = std::move(data);
    } catch (const PrestigeContentException& error) {
        engine::Log::Error("Prestige node " + std::to_string(m_id) + " - " + error.what() + ": it stays locked");
        m_data.reset();
    }
    if (card != nullptr && m_data) {
        card->UpdateContainerDisplay(*m_data);
    } else if (card != nullptr) {
        card->ShowLocked();
    }
    // Loading puts the counter back to locked, so a saved state has to be set after LoadOnStart.
    // SetStateCode also ignores a node without data.
    m_usingCounter = LockedCode;
}

void Prestige::ClickAction() {
    PrestigeManager* manager = PrestigeManager::Instance();
    if (!IsClickable() || manager == nullptr) {
        return;
    }
    if (!manager->CheckWallet(Cost())) {
        PlaySound(Sound::Error);
        return;
    }
    // The action runs before the premium is taken: content that cannot be applied costs nothing,
    // and the recalculation the payment raises already sees the new multiplier.
    try {
        m_clickEvent(m_data->ActionArg);
    } catch (const PrestigeContentException& error) {
        engine::Log::Error("Prestige node " + std::to_string(m_id) + " - " + error.what() + ": not bought");
        return;
    }
    manager->Payment(Cost());
    IncreaseUsing();
    PlaySound(Sound::UIBuyUpgrade);
    // The number in the event is the count after this purchase, so the first one ends in "_1".
    Analytics::CreateEvent("prestige_bought_" + m_data->ActionName + "_" + std::to_string(m_usingCounter), 0).Send();
}

void Prestige::IncreaseUsing() {
    ++m_usingCounter;
    ShowState();
    for (const engine::Ref<Prestige>& next : m_nextPrestiges) {
        if (Prestige* node = next.Get()) {
            node->TryToUnlock();
        }
    }
}

void Prestige::TryToUnlock() {
    if (!m_data) {
        return;
    }
    // With no prerequisites this is true, so such a node opens on the first call. A reference that
    // no longer resolves counts as not met.
    const bool prerequisitesMet = std::all_of(m_prerequisites.begin(), m_prerequisites.end(), [](const engine::Ref<Prestige>& ref) {
        const Prestige* node = ref.Get();
        return node != nullptr && node->AllowToUnlockNext();
    });
    if (Locked() && prerequisitesMet) {
        m_usingCounter = 0;
        // The glow time is divided among the lines: two lines fill in 0.155 s each. The empty
        // check avoids dividing by zero.
        FillConnections(m_treeGlowConections.empty() ? 0 : GlowSeconds / static_cast<float>(m_treeGlowConections.size()));
    }
    ShowState();
}

// Restores the count and the display only; the node's action is not run here.
void Prestige::SetStateCode(int code) {
    if (!m_data) {
        return;
    }
    if (code > m_data->ReusingLimit) {
        engine::Log::Error("PrestigeManager - node " + std::to_string(m_id) + " is saved bought " + std::to_string(code) +
                           " times, past its limit of " + std::to_string(m_data->ReusingLimit) + ": the limit is kept");
        code = m_data->ReusingLimit;
    }
    // With a limit of 3, a saved 5 becomes 3, 0 means open and unbought, and -4 becomes
    // LockedCode, the one negative value Locked recognises.
    m_usingCounter = code < 0 ? LockedCode : code;
    if (!Locked()) {
        FillConnections(0);
    }
    ShowState();
}

void Prestige::ShowState() {
    PrestigeContainerView* card = m_model.Get();
    if (card == nullptr || !m_data) {
        return;
    }
    if (Locked()) {
        card->ShowLocked();
    } else if (IsUsed()) {
        card->ShowUsed();
    } else {
        card->ShowUnlocked(m_usingCounter);
    }
}

void Prestige::FillConnections(float seconds) {
    for (const engine::Ref<engine::Image>& line : m_treeGlowConections) {
        if (engine::Image* image = line.Get()) {
            if (seconds > 0) {
                engine::TweenFill(*image, 1, seconds);
            } else {
                image->SetFillAmount(1);
            }
        }
    }
}

} // namespace bridgehold

/*
 * Runs the prestige loop: startup loads the reward rows, prepares the tree and then listens to
 * premium and wave events to set the notification markers bouncing. A reset pays out, clears the
 * run and raises the level in one call, then leaves a delayed task to hand control back. The block
 * token ties the two halves together: while it is held, a second reset is refused. Tree state goes
 * to and from the save as a list of codes matched to the nodes by position.
 */
#include "src/prestige/PrestigeManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/crates/CrateDropManager.h"
#include "src/enemies/EnemiesShuffle.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/lifecycle/PrestigeResetManager.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/grid/GridManager.h"
#include "src/presentation/BounceNotification.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/prestige/Prestige.h"
#include "src/prestige/PrestigePanelView.h"
#include "src/prestige/PrestigeProggresBarView.h"
#include "src/shop/UnlockableManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace bridgehold {
namespace {

int CurrentWave() {
    const WavesManager* waves = WavesManager::Instance();
    return waves != nullptr ? waves->CurrentWaveNumber() : 0;
}

void Bounce(BounceNotification* marker) {
    if (marker != nullptr) {
        marker->StartBouncing();
    }
}

} // namespace

// The order matters: the rows must be loaded before the view is given the current one, and the
// waits for ResourceManager and WavesManager come before the subscriptions, which use both
// instances without a null check.
engine::Task PrestigeManager::OnStart() {
    co_await GlobalReferenceManager::WaitUntillInitialized();
    LoadContent();
    SetPrestigeTree();
    SetPrestigeValuesOnView();
    co_await ResourceManager::WaitUntillInitialized();
    co_await GameFlow::WaitUntillGameLoaded();
    co_await WavesManager::WaitUntillInitialized();
    NotifyOnStart();
    m_premiumSubscription = ResourceManager::Instance()->OnResourceChange.Subscribe([this](Currency currency) {
        if (currency == Currency::Premium) {
            NotifyOnPremiumChange();
        }
    });
    m_waveEndSubscription = WavesManager::Instance()->OnWaveEnd.Subscribe([this] { NotifyOnWaveEnd(); });
}

void PrestigeManager::LoadContent() {
    m_prestigeLevelsArray.clear();
    const int rows = ContentImportManager::Instance().GetRowNumber(bridgehold::PrestigeLevel::TableName);
    for (int row = 0; row < rows; ++row) {
        // Rows are looked up by the names "0", "1", "2" and so on, so a prestige level selects a
        // row by its position here, not by the row's "id" value.
        m_prestigeLevelsArray.emplace_back(std::to_string(row));
    }
    if (m_prestigeLevelsArray.empty()) {
        throw std::runtime_error("PrestigeManager - the reward table \"PrestigeProgres\" has no rows");
    }
}

void PrestigeManager::SetPrestigeTree() {
    // One empty reference is enough to discard the whole scene list and collect the nodes again
    // from the panel's children. They are sorted by id because saved codes are matched by
    // position, and another order would give nodes each other's state.
    const bool broken = m_prestigeButtons.empty() ||
                        std::any_of(m_prestigeButtons.begin(), m_prestigeButtons.end(),
                                    [](const engine::Ref<bridgehold::Prestige>& node) { return node.Get() == nullptr; });
    if (broken && m_panel.Get() != nullptr) {
        std::vector<bridgehold::Prestige*> found = m_panel->Object().GetComponentsInChildren<bridgehold::Prestige>(true);
        std::stable_sort(found.begin(), found.end(),
                         [](const bridgehold::Prestige* a, const bridgehold::Prestige* b) { return a->m_id < b->m_id; });
        m_prestigeButtons.clear();
        for (bridgehold::Prestige* node : found) {
            m_prestigeButtons.push_back(engine::RefTo(*node));
        }
        engine::Log::Warning("Następnym razem wywołaj PrestigeManager.Reset() w edytorze");
    }
    // Two passes, so each node has run LoadOnStart before the first TryToUnlock. Merged into one
    // loop, early nodes would try to unlock while later ones were still not loaded.
    for (const engine::Ref<bridgehold::Prestige>& node : m_prestigeButtons) {
        node->LoadOnStart();
    }
    for (const engine::Ref<bridgehold::Prestige>& node : m_prestigeButtons) {
        node->TryToUnlock();
    }
    m_treeBuilt = true;
}

bool PrestigeManager::CheckWallet(Premium cost) const {
    const ResourceManager* wallet = ResourceManager::Instance();
    // A balance equal to the cost is enough; without a wallet nothing can be bought.
    return wallet != nullptr && wallet->Premium() >= cost;
}

void PrestigeManager::Payment(Premium cost) {
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        // The balance is not compared with the cost here; CheckWallet is the test for that. The
        // event follows the deduction, so the purchase is announced only after the wallet has been
        // told to pay.
        wallet->DecreasePremium(cost, true);
    }
    OnPrestigeUpgradePurchased.Invoke();
}

const bridgehold::PrestigeLevel& PrestigeManager::CurrentLevel() const {
    // With three rows, level 1 uses row 1 and level 7 uses row 2. The table must not be empty:
    // at() would then throw, which is why other methods check for rows before calling this.
    const std::size_t last = m_prestigeLevelsArray.size() - 1;
    return m_prestigeLevelsArray.at(std::min(static_cast<std::size_t>(std::max(m_prestigeLevel, 0)), last));
}

bool PrestigeManager::IsPrestigeAvailable() const {
    return !m_prestigeLevelsArray.empty() && CurrentWave() >= CurrentLevel().FirstThreshold();
}

void PrestigeManager::Prestige() {
    if (!IsPrestigeAvailable() || IsComingBack()) {
        return;
    }
    // Sent before the level goes up, so the first reset is reported as "Prestige_0".
    Analytics::CreateEvent("Prestige_" + std::to_string(m_prestigeLevel), 0).Send();
    // From here IsComingBack() is true, so another call returns at the guard above until ComeBack
    // drops the token.
    m_token = std::make_shared<BlockAccessToken>();
    m_token->BlockSpawningBetweenWaves = true;
    m_token->BlockAiming = true;
    BlockAccessManager::Instance().AddToken(m_token);
    if (EnemiesDeathQueue* deaths = EnemiesDeathQueue::Instance()) {
        deaths->EnemiesGiveGold = false;
    }
    // Must be taken before the waves are reset and the level is raised, because it depends on both
    // the wave now being played and the current level's row.
    const Premium reward = CurrentLevel().GetReward();
    if (ResourceManager* wallet = ResourceManager::Instance()) {
        wallet->SetGold(ContentImportManager::Instance().GetDataGold("Settings", "InitialResources", "Value"));
        wallet->IncreasePremium(reward, true);
    }
    if (GridManager* grid = GridManager::Instance()) {
        grid->DissolveAllObjectOnGrid();
    }
    if (WavesManager* waves = WavesManager::Instance()) {
        waves->ResetWaves();
    }
    EnemiesShuffle::Instance().ResetForPrestige();
    if (CrateDropManager* crates = CrateDropManager::Instance()) {
        crates->ResetSpawn();
    }
    if (UnlockableManager* unlocks = UnlockableManager::Instance()) {
        unlocks->LoadSave(std::vector<int>{});
    }
    // Saturates rather than overflow, as the save's counters do.
    if (m_prestigeLevel < std::numeric_limits<int>::max()) {
        ++m_prestigeLevel;
    }
    // The bar needs the new level's row before DoReset, since it redraws itself on that signal and
    // would otherwise use the old thresholds.
    SetPrestigeValuesOnView();
    PrestigeResetManager::Instance().DoReset();
    if (PrestigePanelView* panel = m_panel.Get()) {
        panel->PrestigePanelDeactivator();
    }
    if (GameFlow* game = GameFlow::Instance()) {
        // Saving comes after the level and the run have changed, so the save is requested for the
        // state after the reset.
        game->ManualSave();
    }
    StartTask(ComeBack());
}

// Second half of the reset, run after the delay. The token is removed from BlockAccessManager
// before the pointer is cleared, as the pointer is what identifies it there; clearing it also lets
// Prestige() run again.
engine::Task PrestigeManager::ComeBack() {
    co_await engine::WaitForSeconds(ComeBackSeconds);
    if (WavesManager* waves = WavesManager::Instance()) {
        waves->UpdateDataAboutGrid();
    }
    BlockAccessManager::Instance().RemoveToken(m_token);
    m_token.reset();
    EnemiesShuffle::Instance().Unlock(0);
}

std::vector<int> PrestigeManager::GetStateCodeArray() const {
    std::vector<int> codes;
    for (const engine::Ref<bridgehold::Prestige>& node : m_prestigeButtons) {
        // A missing node still writes a code, so the codes after it keep their positions and the
        // count still matches on loading.
        codes.push_back(node.Get() != nullptr ? node->StatusCode() : bridgehold::Prestige::LockedCode);
    }
    return codes;
}

void PrestigeManager::LoadStateCodeArray(const std::optional<std::vector<int>>& codes) {
    if (!codes) {
        engine::Log::Warning("PrestigeManager - save doesn't exist");
        return;
    }
    // Codes carry no node id, so a list of another length cannot be matched: 12 codes for 13 nodes
    // change none of them, rather than filling the first 12.
    if (codes->size() != m_prestigeButtons.size()) {
        engine::Log::Error("Failed loading saves of prestige buttons");
        return;
    }
    for (std::size_t i = 0; i < codes->size(); ++i) {
        if (bridgehold::Prestige* node = m_prestigeButtons[i].Get()) {
            node->SetStateCode((*codes)[i]);
        }
    }
}

void PrestigeManager::SetPrestigeLevel(int level) {
    // A negative level becomes 0, which also keeps the cast to an unsigned size below from turning
    // it into a huge number.
    m_prestigeLevel = std::max(level, 0);
    if (static_cast<std::size_t>(m_prestigeLevel) >= m_prestigeLevelsArray.size()) {
        engine::Log::Info("PrestigeManager - level " + std::to_string(m_prestigeLevel) +
                          " is past the reward table; its last row holds from here on");
    }
    // If the rows are not loaded yet this does nothing, and the same call in OnStart shows the
    // level once they are.
    SetPrestigeValuesOnView();
}

void PrestigeManager::SetPrestigeValuesOnView() const {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (PrestigeProggresBarView* bar = references != nullptr ? references->PrestigeProgresBarView() : nullptr) {
        if (!m_prestigeLevelsArray.empty()) {
            bar->SetPrestigeValues(CurrentLevel());
        }
    }
}

void PrestigeManager::NotifyOnStart() const {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (PrestigeProggresBarView* bar = references != nullptr ? references->PrestigeProgresBarView() : nullptr) {
        if (IsPrestigeAvailable()) {
            Bounce(bar->m_notification.Get());
        }
    }
}

void PrestigeManager::NotifyOnPremiumChange() const {
    const PrestigePanelView* panel = m_panel.Get();
    const ResourceManager* wallet = ResourceManager::Instance();
    // An open window already shows the tree, so there is no need to draw the player to it.
    if (panel == nullptr || panel->IsOpen() || wallet == nullptr) {
        return;
    }
    // One clickable node within the balance is enough. This only starts the marker; opening the
    // panel stops it.
    const bool affordable = std::any_of(m_prestigeButtons.begin(), m_prestigeButtons.end(), [wallet](const engine::Ref<bridgehold::Prestige>& node) {
        return node.Get() != nullptr && node->IsClickable() && node->Cost() <= wallet->Premium();
    });
    if (affordable) {
        Bounce(panel->m_notification.Get());
    }
}

void PrestigeManager::NotifyOnWaveEnd() const {
    // Compares for equality, unlike IsPrestigeAvailable(), so the markers start when prestige
    // opens and not after each later wave: with a threshold of 20, wave 20 starts them and wave 21
    // does not.
    if (m_prestigeLevelsArray.empty() || CurrentWave() != CurrentLevel().FirstThreshold()) {
        return;
    }
    if (const PrestigePanelView* panel = m_panel.Get()) {
        Bounce(panel->m_notification.Get());
    }
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (PrestigeProggresBarView* bar = references != nullptr ? references->PrestigeProgresBarView() : nullptr) {
        Bounce(bar->m_notification.Get());
    }
}

} // namespace bridgehold

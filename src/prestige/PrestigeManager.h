#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/currency/Premium.h"
#include "src/foundation/flow/PrestigeProgress.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/prestige/PrestigeLevel.h"

#include <memory>
#include <optional>
#include <vector>

namespace bridgehold {

class Prestige;
class PrestigePanelView;
struct BlockAccessToken;

// The long loop: once the run has reached its level's first threshold the player may reset it
// for premium, and premium buys the nodes of the tree, whose effects stay through every reset.
class PrestigeManager : public SceneSingleton<PrestigeManager>, public PrestigeProgress {
public:
    using SceneSingleton<PrestigeManager>::Instance;
    using SceneSingleton<PrestigeManager>::Initialized;
    using SceneSingleton<PrestigeManager>::WaitUntillInitialized;

    // How long aiming and the between-waves trickle stay off after a reset.
    static constexpr float ComeBackSeconds = 3;

    // Scene data: the tree's nodes in ascending id order (the save keeps their codes in this
    // order) and the panel they stand in.
    std::vector<engine::Ref<bridgehold::Prestige>> m_prestigeButtons;
    engine::Ref<PrestigePanelView> m_panel;

    // Resets the run; nothing happens below the first threshold or while a reset settles.
    void Prestige();
    bool CheckWallet(Premium cost) const;
    // Takes the premium at once and raises OnPrestigeUpgradePurchased.
    void Payment(Premium cost);

    std::vector<int> GetStateCodeArray() const;
    // A save without the array, or with one for another tree, changes nothing.
    void LoadStateCodeArray(const std::optional<std::vector<int>>& codes);
    int PrestigeLevel() const override { return m_prestigeLevel; }
    void SetPrestigeLevel(int level);
    void SetPrestigeValuesOnView() const;

    // The reward table's row for the current level; past the table its last row.
    const bridgehold::PrestigeLevel& CurrentLevel() const;
    bool IsPrestigeAvailable() const;
    bool IsTreeBuilt() const { return m_treeBuilt; }
    // The reset has happened and the game is settling; aiming and the trickle are off.
    bool IsComingBack() const { return m_token != nullptr; }

protected:
    void OnAwake() override { PrestigeProgress::Register(*this); }
    engine::Task OnStart() override;

private:
    void LoadContent();
    void SetPrestigeTree();
    void NotifyOnStart() const;
    void NotifyOnPremiumChange() const;
    void NotifyOnWaveEnd() const;
    engine::Task ComeBack();

    std::vector<bridgehold::PrestigeLevel> m_prestigeLevelsArray;
    int m_prestigeLevel = 0;
    bool m_treeBuilt = false;
    std::shared_ptr<BlockAccessToken> m_token;
    engine::Subscription m_premiumSubscription;
    engine::Subscription m_waveEndSubscription;
};

} // namespace bridgehold

/*
 * Sells a tower or refuses the sale. Shred first looks for an attacking tower left on the grid;
 * without one it warns and snaps the tower back, otherwise it pays the gold at once and leaves the
 * slide and the coins to two tasks that run over m_shredTime. The payout depends on the minutes
 * per level that Start reads from the content, so a sale before Start is worth nothing.
 * ShredAnimation destroys the tower at the end of the slide and, between waves, may clear the
 * remaining enemies.
 */
#include "src/drag/Shredder.h"

#include "engine/animation/HighlightAnimation.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "src/analytics/AnalyticsEvent.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/enemies/EnemiesController.h"
#include "src/enemies/deaths/EnemiesDeathQueue.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/content/ContentSettings.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/grid/GridManager.h"
#include "src/grid/GridUpgradeManager.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/presentation/WarningScreenView.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/waves/WavesManager.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

namespace bridgehold {
namespace {

bool IsAttacking(const Tower* tower) { return tower->Type != TowerType::Wall; }

bool AnyEnemy() {
    engine::ecs::World* world = CombatWorld::FindWorld();
    return world != nullptr && world->CreateQuery().All<EnemyEntity>().Count() > 0;
}

} // namespace

void Shredder::Start() {
    const ContentImportManager& content = ContentImportManager::Instance();
    m_levelsToGoldPerMinute.clear();
    // The index in the list is the tower's level counted from 0, the same number that names the
    // row in the table.
    for (int level = 0; level < ContentSettings::Instance().ItemLevels; ++level) {
        m_levelsToGoldPerMinute.push_back(content.GetDataFloat(LevelsTable, std::to_string(level), ShredderCashColumn));
    }
}

bool Shredder::Shred(Tower& tower, bool isFromCrate) {
    GridManager* grid = GridManager::Instance();
    const std::vector<Tower*> onGrid = grid != nullptr ? grid->GetListOfTowers() : std::vector<Tower*>{};
    // The tower being sold is already off the grid, so it does not count itself. An empty list
    // makes none_of true: with no grid or no towers on it the sale is refused, and a wall is
    // refused too when only walls remain.
    const bool refused = std::none_of(onGrid.begin(), onGrid.end(), IsAttacking);
    if (refused) {
        const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
        if (WarningScreenView* warning = references != nullptr ? references->WarningScreen() : nullptr) {
            warning->WarningScreenActivate();
        } else {
            engine::Log::Warning(LastAttackingTowerMessage);
        }
        tower.EnableChild();
        if (grid != nullptr) {
            grid->SnapToGrid(tower, true);
        }
        if (engine::HighlightAnimation* highlight = Highlight()) {
            highlight->Stop();
        }
    } else {
        // Sold: no finger may take it back on its way into the shredder.
        tower.SwitchOffColliders();
        StartTask(ShredAnimation(engine::RefTo(tower), isFromCrate));
        StartTask(CoinAnimation(tower.GetTransform().Position() + tower.GetTransform().Up()));
        const auto level = static_cast<std::size_t>(tower.Level());
        // A level beyond the table is worth 0 minutes. Otherwise 3 minutes at 5 gold per second
        // give 3 * 60 * 5 = 900 gold.
        const float minutes = level < m_levelsToGoldPerMinute.size() ? m_levelsToGoldPerMinute[level] : 0.0f;
        if (OnlineIncomeManager* income = OnlineIncomeManager::Instance(); income != nullptr && ResourceManager::Instance()) {
            ResourceManager::Instance()->IncreaseGold(Gold(minutes * 60.0 * income->GoldPerSecond().Value()), true);
        }
    }
    if (GridUpgradeManager* upgrades = GridUpgradeManager::Instance()) {
        upgrades->UpdateUpgrades(true);
    }
    if (const OnlineIncomeManager* income = OnlineIncomeManager::Instance()) {
        income->RefreshDpsView();
    }
    return !refused;
}

engine::Task Shredder::ShredAnimation(engine::Ref<Tower> tower, bool isFromCrate) {
    if (engine::ParticleEffect* smoke = m_smokeParticles.Get()) {
        smoke->Play();
    }
    const glm::vec3 start = tower->GetTransform().Position();
    const glm::vec3 end = GetTransform().Position();
    // Taken before the slide: by the time isWall is tested below, DestroyTower has already been
    // called on the tower.
    const bool isWall = tower->Type == TowerType::Wall;
    // With m_shredTime at 0 the body never runs, so nothing is divided by 0. The reference is
    // tested again after each frame's wait, since the tower can vanish on the way.
    for (float elapsed = 0; elapsed < m_shredTime && tower.Get() != nullptr; elapsed += engine::Time::DeltaTime()) {
        tower->GetTransform().SetPosition(glm::mix(start, end, std::min(elapsed / m_shredTime, 1.0f)));
        co_await engine::NextFrame();
    }
    if (engine::ParticleEffect* smoke = m_smokeParticles.Get()) {
        smoke->Stop();
    }
    Tower* shredded = tower.Get();
    if (shredded == nullptr || shredded->IsDestroyed()) {
        Analytics::CreateEvent("Tower destroyed during shredder", 0).Send();
        co_return;
    }
    // The tower left its lanes when it was picked up; clearing squares here, at the shredder,
    // would free those of the enemies standing there.
    if (TowerManager* towers = TowerManager::Instance()) {
        towers->DestroyTower(*shredded, false, true);
    }
    const WavesManager* waves = WavesManager::Instance();
    // A missing waves manager counts as no wave running. Walls and crate towers leave the enemies
    // alone.
    if (!isWall && !isFromCrate && (waves == nullptr || !waves->WaveIsOngoing()) && AnyEnemy()) {
        // Between waves the trickle of enemies goes with the tower, unpaid. Only a kill-all
        // death turns the pay back on, so with nobody to kill it is left on.
        if (EnemiesDeathQueue* deathQueue = EnemiesDeathQueue::Instance()) {
            deathQueue->EnemiesGiveGold = false;
        }
        EnemiesController::KillAll();
    }
}

engine::Task Shredder::CoinAnimation(glm::vec3 position) {
    for (int coin = 0; coin < Coins; ++coin) {
        if (MoneyVisualsManager* money = MoneyVisualsManager::Instance()) {
            money->SpawnCoin(position);
        }
        // Spacing for the default 1 second and 5 coins is 0.2 seconds: the coins appear at about
        // 0, 0.2, 0.4, 0.6 and 0.8.
        co_await engine::WaitForSeconds(m_shredTime / Coins);
    }
}

} // namespace bridgehold

/*
 * Tutorial conditions about waves, the boss coming into view and an enemy reaching a tower's
 * range. Some read the wave or game state directly; the boss and range conditions wait for an
 * event and note it in a flag. The range condition is armed by AddEventHandler, which a separate
 * tutorial step calls, and CheckCondition then uses the reported tower to show its range.
 */
#include "src/tutorial/conditions/WaveConditions.h"

#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/tutorial/TutorialSystem.h"
#include "src/drag/TowerRangeView.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/flow/WaveProgress.h"
#include "src/presentation/GlobalReferenceManager.h"
#include "src/towers/Tower.h"
#include "src/towers/TowerManager.h"
#include "src/waves/BossFollower.h"

namespace bridgehold {
namespace {

bool WaveIsRunning() {
    return WaveProgress::Initialized() && WaveProgress::Instance()->WaveIsOngoing();
}

} // namespace

void BossFollowerAppearCondition::StartCondition() {
    // Cleared before subscribing, so an appearance from an earlier run does not count.
    m_appeared = false;
    if (BossFollower* follower = m_bossFollower.Get()) {
        m_subscription = follower->OnInPlayAreaAppear.Subscribe([this] {
            m_appeared = true;
            m_subscription.Cancel();
        });
    }
}

// Starts a new watch and forgets the earlier report. Without a combat world it returns early and
// leaves the flags as they were.
void EnemyInRangeCondition::AddEventHandler() {
    engine::ecs::World* world = CombatWorld::FindWorld();
    if (world == nullptr) {
        return;
    }
    TutorialSystem& watch = world->GetSystem<TutorialSystem>();
    m_reported = false;
    m_rangeShown = false;
    // The watching system is switched on here, and nothing in this class switches it off again.
    watch.SetEnabled(true);
    m_subscription = watch.OnEnemyInRange.Subscribe([this](engine::ecs::Entity tower) {
        // The tower is only stored here; showing its range is left to the next check.
        m_tower = tower;
        m_reported = true;
        m_subscription.Cancel();
    });
}

bool EnemyInRangeCondition::CheckCondition() {
    // Without a running wave the step is let through even with no report, so it does not wait for
    // an enemy that may not come.
    if (WaveIsRunning() && !m_reported) {
        return false;
    }
    // Checks can repeat, so the flag keeps the range from being played more than once for a
    // report.
    if (m_showRange && m_reported && !m_rangeShown) {
        ShowRange();
        m_rangeShown = true;
    }
    return true;
}

// The report names a combat entity, while the range view needs the Tower object, so the path goes
// from the entity to its ParentComponent and from ParentId to the active tower. The tower may have
// gone since the report; then no range is shown, and the condition is met all the same.
void EnemyInRangeCondition::ShowRange() const {
    const engine::ecs::World* world = CombatWorld::FindWorld();
    const ParentComponent* parent = world != nullptr && world->Exists(m_tower) ? world->TryGet<ParentComponent>(m_tower) : nullptr;
    const TowerManager* towers = TowerManager::Instance();
    const Tower* tower = parent != nullptr && towers != nullptr ? towers->GetActiveTower(parent->ParentId) : nullptr;
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    if (TowerRangeView* range = references != nullptr ? references->TowerRangeView() : nullptr; range && tower) {
        range->Play(*tower);
    }
}

bool Wave0LostCondition::CheckCondition() {
    return GameFlow::Initialized() && GameFlow::Instance()->IsGameLost();
}

bool WaveCompletedCondition::CheckCondition() {
    // Later waves count as well: with m_wave at 3, wave number 4 still meets the condition.
    return WaveProgress::Initialized() && WaveProgress::Instance()->CurrentWaveNumber() >= m_wave;
}

bool WaveStartedCondition::CheckCondition() { return WaveIsRunning(); }

} // namespace bridgehold

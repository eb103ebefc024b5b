/*
 * Tutorial steps that start the tutorial wave, arm the enemy-in-range condition and deal with the
 * boss. Starting the wave and finding the boss may have to wait, so they run as tasks that try
 * again after a frame or after half a second. One boss step adds InvincibleComponent to the boss
 * and another takes it off; they share no state but the component in the combat world, and each
 * finds the boss for itself.
 */
#include "src/tutorial/actions/WaveActions.h"

#include "engine/ecs/World.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/deaths/BossSearchSystem.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/tutorial/conditions/WaveConditions.h"
#include "src/waves/BossFollower.h"
#include "src/waves/WaveExceptions.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {
namespace {

// Builds a search system just for this query and destroys it afterwards. The entity is copied out
// first, as the system is gone by the time the caller gets the result. A missing world gives the
// null entity, the same answer as no boss.
engine::ecs::Entity FindBoss() {
    engine::ecs::World* world = CombatWorld::FindWorld();
    if (world == nullptr) {
        return engine::ecs::Entity::Null();
    }
    BossSearchSystem& search = world->CreateSystem<BossSearchSystem>();
    const engine::ecs::Entity boss = search.FoundBoss();
    world->DestroySystem(search);
    return boss;
}

} // namespace

void Wave0Action::Step() { StartTask(StartWhenPossible()); }

// A wave that has just ended holds the next one back for a frame; a step must not be stuck on it.
engine::Task Wave0Action::StartWhenPossible() {
    for (;;) {
        WavesManager* waves = WavesManager::Instance();
        if (waves == nullptr) {
            co_return;
        }
        try {
            waves->TutorialStartWave();
            co_return;
        } catch (const WaveCannotBeRunnedNow&) {
            // A refusal because a wave is already running means there is nothing left to start;
            // otherwise the start is tried again.
            if (waves->WaveIsOngoing()) {
                co_return;
            }
        }
        // The wait stands outside the handler because C++ does not allow co_await inside a catch
        // block.
        co_await engine::NextFrame();
    }
}

void EnemyInRangeEventHandlerAction::Step() {
    if (EnemyInRangeCondition* condition = m_condition.Get()) {
        condition->AddEventHandler();
    }
}

void FollowBossAction::Step() {
    if (BossFollower* follower = m_bossFollower.Get()) {
        follower->FindAndFollowBoss();
    }
}

void MakeBossInvincibleAction::Step() { StartTask(Search()); }

engine::Task MakeBossInvincibleAction::Search() {
    for (;;) {
        if (const engine::ecs::Entity boss = FindBoss(); !boss.IsNull()) {
            m_boss = boss;
            // The boss may already carry the component, so it is added only when absent.
            if (m_makeInvincible && !CombatWorld::GetWorld().Has<InvincibleComponent>(boss)) {
                CombatWorld::GetWorld().Add<InvincibleComponent>(boss);
            }
            co_return;
        }
        co_await engine::WaitForSeconds(SearchingInterval);
    }
}

void WeakenBossAction::Step() { StartTask(Search()); }

// Keeps searching after the boss is found, until the game is lost. An empty search does not clear
// m_boss, so the last boss seen can still be weakened. The loss is noticed at the next pass, up to
// about half a second later.
engine::Task WeakenBossAction::Search() {
    for (;;) {
        if (const engine::ecs::Entity boss = FindBoss(); !boss.IsNull()) {
            m_boss = boss;
        }
        if (!m_boss.IsNull() && GameFlow::Initialized() && GameFlow::Instance()->IsGameLost()) {
            Weaken();
            co_return;
        }
        co_await engine::WaitForSeconds(SearchingInterval);
    }
}

void WeakenBossAction::OnDisable() {
    // The search is stopped first, so that it cannot go on after the step has been left.
    StopAllTasks();
    Weaken();
}

void WeakenBossAction::Weaken() {
    engine::ecs::World* world = CombatWorld::FindWorld();
    // The boss may have died since it was found, or been weakened already by the task; then this
    // does nothing.
    if (world != nullptr && !m_boss.IsNull() && world->Exists(m_boss) && world->Has<InvincibleComponent>(m_boss)) {
        world->Remove<InvincibleComponent>(m_boss);
    }
}

} // namespace bridgehold

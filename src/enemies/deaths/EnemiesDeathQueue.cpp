/*
 * Takes deaths off the queue in the order they were reported and turns each into a freed square,
 * events and, where needed, a correction to the wave's damage count. HandleEnemyDeath tells Update
 * through a flag whether the death came from a kill-all, and so whether it uses up part of the
 * frame's limit.
 */
#include "src/enemies/deaths/EnemiesDeathQueue.h"

#include "src/combat/WaveTally.h"
#include "src/enemies/KillAllSystem.h"
#include "src/enemies/QuadrantGrid.h"

namespace bridgehold {

void EnemiesDeathQueue::Update() {
    m_counter = 0;
    while (!m_deathQueue.empty() && m_counter < m_frameLimiter) {
        // Copied before the pop, which destroys the element that front() refers to.
        m_queueElement = m_deathQueue.front();
        m_deathQueue.pop();
        HandleEnemyDeath(m_queueElement);
        if (m_wasKillAllFlag) {
            m_wasKillAllFlag = false;
        } else {
            ++m_counter;
        }
    }
    // Set back only after the loop, so a kill-all death does not switch effects and pay on again
    // for those handled after it in the same frame.
    if (m_allEnemiesKilled) {
        m_allEnemiesKilled = false;
        EnemiesExplosions = true;
        EnemiesGiveGold = true;
    }
}

void EnemiesDeathQueue::HandleEnemyDeath(const EnemyDeathQueueElement& element) {
    if (QuadrantGrid::Initialized()) {
        QuadrantGrid::Instance()->Remove(element.Position.Value);
    }
    if (EnemiesExplosions && OnEnemyDeathExplosion.Count() > 0) {
        OnEnemyDeathExplosion.Invoke(element.Position, element.Level);
    }
    if (EnemiesGiveGold) {
        OnEnemyDeathGoldAdd.Invoke(element.Level);
        if (OnEnemyDeathMoneyAdd.Count() > 0) {
            OnEnemyDeathMoneyAdd.Invoke(element.Position);
        }
    }
    if (element.Health.Value == KillAllSystem::KillAllCode) {
        m_wasKillAllFlag = true;
        m_allEnemiesKilled = true;
    } else if (element.Health.Value != 0) {
        // The hits added their full damage; what went past the enemy's health is taken back.
        WaveTally::OfThisGame().OnEnemyHealthTaken.Invoke(element.Health.Value);
    }
}

} // namespace bridgehold

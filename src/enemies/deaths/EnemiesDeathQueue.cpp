#include "src/enemies/deaths/EnemiesDeathQueue.h"

#include "src/enemies/KillAllSystem.h"
#include "src/enemies/QuadrantGrid.h"
#include "src/waves/WavesManager.h"

namespace bridgehold {

void EnemiesDeathQueue::Update() {
    m_counter = 0;
    while (!m_deathQueue.empty() && m_counter < m_frameLimiter) {
        m_queueElement = m_deathQueue.front();
        m_deathQueue.pop();
        HandleEnemyDeath(m_queueElement);
        if (m_wasKillAllFlag) {
            m_wasKillAllFlag = false;
        } else {
            ++m_counter;
        }
    }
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
    WavesManager* waves = WavesManager::Instance();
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
    } else if (waves != nullptr) {
        // The hits added their full damage; what went past the enemy's health is taken back.
        waves->HealthOfKilledEnemies += element.Health.Value;
    }
}

} // namespace bridgehold

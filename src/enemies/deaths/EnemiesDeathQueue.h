#pragma once
#include "engine/core/Event.h"
#include "src/enemies/deaths/EnemyDeathQueueElement.h"
#include "src/foundation/lifecycle/SceneSingleton.h"

#include <queue>

namespace bridgehold {

// Handles the reported deaths on the main thread: frees the enemy's lane square and raises the
// death and gold effects. Ordinary deaths are spread at three a frame, so that a crowd killed
// at once does not land all its effects in one frame; kill-all deaths skip the limit.
//
// The queue exists from the manager's construction, so that no death reported before its first
// frame is lost.
class EnemiesDeathQueue : public SceneSingleton<EnemiesDeathQueue> {
public:
    // A death effect for an enemy of the level should play at the position.
    engine::Event<Position, int> OnEnemyDeathExplosion;
    // A kill of an enemy of the level pays its gold. The income manager sits above the enemies
    // and answers it through the wallet; raised just before OnEnemyDeathMoneyAdd.
    engine::Event<int> OnEnemyDeathGoldAdd;
    // A gold effect should play at the position.
    engine::Event<Position> OnEnemyDeathMoneyAdd;

    // Switched off just before a kill-all that must pass without effects or pay; both are set
    // back to true once a kill-all death has been handled.
    bool EnemiesExplosions = true;
    bool EnemiesGiveGold = true;

    std::queue<EnemyDeathQueueElement>& DeathQueue() { return m_deathQueue; }
    bool IsQueueEmpty() const { return m_deathQueue.empty(); }

protected:
    void Update() override;

private:
    void HandleEnemyDeath(const EnemyDeathQueueElement& element);

    // Most ordinary deaths handled in one frame.
    int m_frameLimiter = 3;
    std::queue<EnemyDeathQueueElement> m_deathQueue;
    EnemyDeathQueueElement m_queueElement;
    bool m_wasKillAllFlag = false;
    bool m_allEnemiesKilled = false;
    int m_counter = 0;
};

} // namespace bridgehold

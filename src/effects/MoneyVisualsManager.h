#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/combat/components/CombatComponents.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/utilities/ObjectPool.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class RectTransform;
}

namespace bridgehold {

class MoneyParticleController;
struct CoinLook;

// Coins that fly from dead enemies and from rewards to the money counters. A crowd killed at once
// shows as a few heaps a frame, each standing for up to five deaths; the gold itself is paid
// elsewhere.
class MoneyVisualsManager : public SceneSingleton<MoneyVisualsManager> {
public:
    using Pool = ObjectPool<MoneyParticleController>;

    // The coin effects by index.
    static constexpr int SingleCoin = 0;
    static constexpr int MediumPile = 1;
    static constexpr int BigPile = 2;
    static constexpr int PremiumCoin = 3;

    // Scene set-up: the counters the coins fly to (a missing one sends them to the middle of the
    // view) and the coin effects by index.
    engine::Ref<engine::RectTransform> m_moneyFinalDestination;
    engine::Ref<engine::RectTransform> m_premiumFinalDestination;
    std::vector<engine::Ref<Pool>> m_moneyObjectPools;
    // The looks of the pools' coins, drawn after the coins have moved.
    std::vector<std::shared_ptr<CoinLook>> m_coinLooks;
    int m_frameLimiter = 3;

    void SpawnCoin(const glm::vec3& position) { SpawnMoneyEffect(SingleCoin, position); }
    void SpawnPremiumCoin(const glm::vec3& position) { SpawnMoneyEffect(PremiumCoin, position); }
    // A shower of coins in the middle of the view, about a second long whatever the amount.
    void SpawnRewardInCenter(Gold goldCount, Premium premiumCount);
    // Starts coin effect `index` at the position; an index past the list shows nothing.
    void SpawnMoneyEffect(int index, const glm::vec3& position);
    // The death of an enemy that paid: its coins fly in a coming frame.
    void OnEnemyDeathMoneyAdd(const Position& position) { m_entityQueue.push_back(position.Value); }

    // How many coin effects a shower for the amount starts: the whole part of its base-2
    // logarithm, and none for amounts below 2, fractions of a coin included.
    static int ShowerCount(double amount);

    const glm::vec3& MoneyFinalPosition() const { return m_moneyFinalPosition; }
    const glm::vec3& PremiumFinalPosition() const { return m_premiumFinalPosition; }
    const glm::vec3& CameraCenter() const { return m_cameraCenter; }
    std::size_t QueuedDeaths() const { return m_entityQueue.size() - m_queueHead; }

protected:
    engine::Task OnStart() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Task RunShower(int effect, int count);
    void Draw(const CoinLook& look);
    // Where a shower's coins appear is only for the eye: drawn from a sequence of the shower's
    // own, so a reward never changes what the game's random source gives next.
    float Scatter();
    // The oldest queued position; the caller knows the queue holds one.
    glm::vec3 TakeQueued() { return m_entityQueue[m_queueHead++]; }

    // A queue that keeps its storage: emptied, it starts from its front again, so deaths in play
    // never allocate once it has grown to a frame's worth.
    std::vector<glm::vec3> m_entityQueue;
    std::size_t m_queueHead = 0;
    glm::vec3 m_cameraCenter{0.0f};
    glm::vec3 m_moneyFinalPosition{0.0f};
    glm::vec3 m_premiumFinalPosition{0.0f};
    int m_counter = 0;
    std::minstd_rand m_scatter{0x5EED};
    engine::Subscription m_deaths;
};

} // namespace bridgehold

/*
 * Draws at intervals whether a drone comes, sends it across the area and pays for it when it is
 * tapped. The flag m_isReadyToSpawn allows one event at a time: a spawn clears it and
 * NotifyQTEPanelClosed sets it again, whether the drone was missed, paid at once or led to a
 * screen. Plain gold is credited directly, while the other kinds open a screen after a short delay
 * and stop the game's time. The payout kind moves on when an event is closed with true.
 */
#include "src/drone/QuickTimeEventManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "src/analytics/AnalyticsEvent.h"
#include "src/drone/QTEDroneController.h"
#include "src/drone/QuickTimeEventManagerUI.h"
#include "src/economy/OnlineIncomeManager.h"
#include "src/effects/MoneyVisualsManager.h"
#include "src/foundation/content/ContentImportManager.h"
#include "src/foundation/currency/ResourceManager.h"
#include "src/foundation/flow/GameFlow.h"
#include "src/foundation/utilities/Extensions.h"
#include "src/presentation/GlobalReferenceManager.h"

#include <string>

namespace bridgehold {
namespace {

QuickTimeEventManagerUI* Screens() {
    const GlobalReferenceManager* references = GlobalReferenceManager::Instance();
    return references != nullptr ? references->QteScreenManager() : nullptr;
}

void StopTime(bool stop) {
    if (GameFlow* game = GameFlow::Instance()) {
        game->StopTime(stop);
    }
}

} // namespace

void QuickTimeEventManager::OnAwake() {
    const ContentImportManager& content = ContentImportManager::Instance();
    m_normalGoldPayoutMinutes = content.GetDataFloat("Settings", "QTENormalReward", "Value");
    m_normalAdGoldPayoutMinutes = content.GetDataFloat("Settings", "QTENormalReward", "SecondaryValue");
    m_premiumGoldPayoutMinutes = content.GetDataFloat("Settings", "QTEPremiumReward", "Value");
    m_premiumPayout = Premium(content.GetDataUint("Settings", "QTEPremiumReward", "SecondaryValue"));
    m_droneSpawnData.BaseChance = content.GetDataFloat("Settings", "DroneSpawnChance", "Value");
    // The chance starts at its base and grows from there with each failed draw.
    m_droneSpawnData.CurrentChance = m_droneSpawnData.BaseChance;
    m_droneSpawnData.ChanceIncrease = content.GetDataFloat("Settings", "DroneSpawnChance", "SecondaryValue");
    StartSpawning();
}

void QuickTimeEventManager::StartSpawning() {
    m_isSpawning = true;
    // The new run number makes an older loop that is still waiting out of date. After a stop and a
    // restart within ten seconds, run 1 wakes, sees that m_drawRun is 2 and ends; by m_isSpawning
    // alone it would carry on, and two loops would draw.
    StartTask(DrawLoop(++m_drawRun));
}

engine::Task QuickTimeEventManager::DrawLoop(int run) {
    while (true) {
        // The wait comes first, so the first draw falls ten seconds after the start, and a stop
        // takes effect when the current wait ends.
        co_await engine::WaitForSeconds(DrawSeconds);
        if (!m_isSpawning || run != m_drawRun) {
            co_return;
        }
        DrawDroneSpawnChance();
    }
}

void QuickTimeEventManager::Update() {
    // A trigger set while a drone is still out stays set and fires once the event is over. It
    // bypasses the draw and leaves the current chance as it is.
    if (Spawn && m_isReadyToSpawn) {
        Spawn = false;
        SpawnQTEDrone();
    }
}

void QuickTimeEventManager::DrawDroneSpawnChance() {
    // While an event is running the chance is neither drawn nor raised.
    if (!m_isReadyToSpawn) {
        return;
    }
    // With a base of 0.1 and an increase of 0.05, failed draws are followed by chances of 0.15,
    // 0.2 and so on, until a drone comes and the chance falls back to 0.1.
    if (engine::Random::Range(0.0f, 1.0f) <= m_droneSpawnData.CurrentChance) {
        m_droneSpawnData.CurrentChance = m_droneSpawnData.BaseChance;
        SpawnQTEDrone();
    } else {
        m_droneSpawnData.CurrentChance += m_droneSpawnData.ChanceIncrease;
    }
}

std::pair<glm::vec3, glm::vec3> QuickTimeEventManager::CalculateRoute(int a) const {
    // The signs of the push on x and z at the start and at the end, by the starting corner.
    struct Signs {
        float startX, startZ, endX, endZ;
    };
    // The signs fit corners listed in this order: low x and high z, high x and high z, high x and
    // low z, low x and low z. In another order the pushes would no longer all point outwards. The
    // end signs of a corner equal the start signs of the opposite one.
    constexpr std::array<Signs, 4> kSigns{{{-1, 1, 1, -1}, {1, 1, -1, -1}, {1, -1, -1, 1}, {-1, -1, 1, 1}}};
    // The checked access throws for an index outside 0 to 3, before the unchecked ones below use
    // it.
    const Signs& signs = kSigns.at(static_cast<std::size_t>(a));
    const auto push = [](float sign) { return sign * engine::Random::Range(MinimumPush, MaximumPush); };
    glm::vec3 start = m_spawnRectangle[static_cast<std::size_t>(a)];
    // Two steps on around the four corners lies the opposite one: from 1 to 3, and from 3 to 5 % 4
    // = 1.
    glm::vec3 end = m_spawnRectangle[static_cast<std::size_t>((a + 2) % 4)];
    // Every push is drawn separately, so routes from the same corner differ. A start at x -30, z
    // 40 with pushes of 10 and 5 moves to x -40, z 45.
    start += glm::vec3(push(signs.startX), 0, push(signs.startZ));
    end += glm::vec3(push(signs.endX), 0, push(signs.endZ));
    start.y = m_flightHeight;
    end.y = m_flightHeight;
    return {start, end};
}

void QuickTimeEventManager::SpawnQTEDrone() {
    // Leaves before the ready flag is cleared, so a missing template does not block later draws.
    if (!m_droneTemplate.build) {
        return;
    }
    m_isReadyToSpawn = false;
    const auto [start, end] = CalculateRoute(engine::Random::Range(0, 4));
    engine::SceneObject& drone = engine::Engine::Current().Instantiate(m_droneTemplate);
    drone.GetTransform().SetPosition(start);
    if (QTEDroneController* controller = drone.GetComponent<QTEDroneController>()) {
        m_drone = engine::RefTo(*controller);
        controller->SetMoveDirection(start, end);
    }
}

Gold QuickTimeEventManager::MinutesOfIncome(float minutes) const {
    const OnlineIncomeManager* income = OnlineIncomeManager::Instance();
    const float seconds = minutes * 60.0f;
    // Two minutes at 50 gold per second give 120 * 50 = 6000. Without an income manager the reward
    // is zero.
    return income != nullptr ? income->GoldPerSecond() * static_cast<double>(seconds) : Gold::Zero;
}

void QuickTimeEventManager::NotifyDroneDestroyed() {
    if (m_currentPayout == Payout::Gold) {
        const Gold reward = MinutesOfIncome(m_normalGoldPayoutMinutes);
        if (ResourceManager* wallet = ResourceManager::Instance()) {
            wallet->IncreaseGold(reward, true);
        }
        if (MoneyVisualsManager* money = MoneyVisualsManager::Instance()) {
            money->SpawnRewardInCenter(reward, Premium());
        }
        // No screen opens for plain gold, so the event is closed here, which readies the next
        // drone and moves the cycle on.
        NotifyQTEPanelClosed(true);
        return;
    }
    // The kind is passed along by value, so the screen opened after the delay fits the drone that
    // was hit.
    StartTask(OpenScreen(m_currentPayout));
}

engine::Task QuickTimeEventManager::OpenScreen(Payout payout) {
    co_await engine::WaitForSecondsRealtime(ScreenDelaySeconds);
    QuickTimeEventManagerUI* screens = Screens();
    if (screens == nullptr) {
        // With no screen to show, the event is closed without moving on, and the next drone offers
        // the same kind.
        NotifyQTEPanelClosed(false);
        co_return;
    }
    if (payout == Payout::GoldAd) {
        Analytics::CreateEvent("QTE_open_normal", 0).Send();
        screens->GoldAdScreenAwake(MinutesOfIncome(m_normalGoldPayoutMinutes), MinutesOfIncome(m_normalAdGoldPayoutMinutes));
    } else if (engine::Random::Range(0.0f, 1.0f) <= 0.5f) {
        Analytics::CreateEvent("QTE_open_premiumAd", 0).Send();
        screens->PremiumScreenAwake(Gold::Zero, m_premiumPayout);
    } else {
        Analytics::CreateEvent("QTE_open_normalAd", 0).Send();
        screens->PremiumScreenAwake(MinutesOfIncome(m_premiumGoldPayoutMinutes), Premium());
    }
    StopTime(true);
}

void QuickTimeEventManager::NotifyQTEPanelClosed(bool nextPayout) {
    StopTime(false);
    m_isReadyToSpawn = true;
    if (nextPayout) {
        m_currentPayout = Extensions::Next(m_currentPayout);
    }
}

void QuickTimeEventManager::SetCurrentPayout(int payout) {
    // The check precedes the cast and relies on the kinds being numbered without gaps from Gold to
    // Premium: 3 or -1 becomes 0. A kind added after Premium needs a new upper bound here.
    if (payout < static_cast<int>(Payout::Gold) || payout > static_cast<int>(Payout::Premium)) {
        engine::Log::Error("QuickTimeEventManager - saved payout " + std::to_string(payout) +
                           " names no reward kind: the next drone pays gold");
        payout = static_cast<int>(Payout::Gold);
    }
    m_currentPayout = static_cast<Payout>(payout);
}

} // namespace bridgehold

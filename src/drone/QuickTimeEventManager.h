#pragma once
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/drone/Payout.h"
#include "src/foundation/currency/Gold.h"
#include "src/foundation/currency/Premium.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/utilities/DrawData.h"

#include <array>
#include <glm/vec3.hpp>
#include <utility>

namespace bridgehold {

class QTEDroneController;

// Now and then a drone crosses the sky; tapped before it leaves, it pays minutes of the gold per
// second, in a fixed cycle of reward kinds. This draws when it comes, flies it and pays it.
class QuickTimeEventManager : public SceneSingleton<QuickTimeEventManager> {
public:
    static constexpr float DrawSeconds = 10;
    static constexpr float ScreenDelaySeconds = 0.4f;
    static constexpr float MinimumPush = 5;
    static constexpr float MaximumPush = 20;

    // Scene data: the drone, tagged "Drone", and the corners of the area it crosses.
    engine::ObjectTemplate m_droneTemplate;
    std::array<glm::vec3, 4> m_spawnRectangle{};
    float m_flightHeight = 10;
    // A debug trigger: when set and a drone may come, one comes at once.
    bool Spawn = false;

    void NotifyDroneDestroyed();
    // The event is over: time runs again, the next drone may come, and the cycle moves on.
    void NotifyQTEPanelClosed(bool nextPayout);
    void StopSpawning() { m_isSpawning = false; }
    void StartSpawning();

    Payout CurrentPayout() const { return m_currentPayout; }
    // From the save; a value that names no kind is reported and read as gold.
    void SetCurrentPayout(int payout);
    // The drone in the air, if any.
    QTEDroneController* Drone() const { return m_drone.Get(); }
    bool IsReadyToSpawn() const { return m_isReadyToSpawn; }
    const DrawData& DroneSpawnData() const { return m_droneSpawnData; }

    // Corner `a` and the opposite one, each pushed outwards by 5 to 20 units on x and z.
    std::pair<glm::vec3, glm::vec3> CalculateRoute(int a) const;
    Gold MinutesOfIncome(float minutes) const;

protected:
    void OnAwake() override;
    void Update() override;

private:
    engine::Task DrawLoop(int run);
    void DrawDroneSpawnChance();
    void SpawnQTEDrone();
    engine::Task OpenScreen(Payout payout);

    float m_normalGoldPayoutMinutes = 0;
    float m_normalAdGoldPayoutMinutes = 0;
    float m_premiumGoldPayoutMinutes = 0;
    Premium m_premiumPayout;
    Payout m_currentPayout = Payout::Gold;
    bool m_isReadyToSpawn = true;
    bool m_isSpawning = true;
    DrawData m_droneSpawnData;
    engine::Ref<QTEDroneController> m_drone;
    // A restart of the draw ends the loop that ran before it.
    int m_drawRun = 0;
};

} // namespace bridgehold

#pragma once
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "src/foundation/lifecycle/SceneSingleton.h"
#include "src/foundation/utilities/DrawData.h"

#include <optional>
#include <vector>

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace bridgehold {

class CrateSpawnView;
class Tower;

// Free towers by crate: a timer runs down, a crate lands at the manager's position and opens,
// and a tower of a drawn type and level stands in it until the player takes it (the drag ends
// the crate) or 60 seconds pass. The timers stand still while the player holds that tower.
class CrateDropManager : public SceneSingleton<CrateDropManager> {
public:
    static constexpr float FirstDropSeconds = 10;
    static constexpr float PickUpSeconds = 60;
    static constexpr float LandingLeadSeconds = 3;
    static constexpr float DropVibrationSeconds = 1.75f;
    static constexpr float OpenSeconds = 0.75f;
    static constexpr float HideSeconds = 2.5f;
    static constexpr float TowerGrowSeconds = 1;
    static constexpr const char* LandState = "Land";

    engine::ObjectTemplate m_crateTemplate;
    engine::Ref<CrateSpawnView> m_spawnProgress;

    // Type −1 draws both the type and the level; otherwise both are used as given.
    void SpawnCrate(int typeOrMinusOne, int levelOrMinusOne);
    void MakeSpawnReady();
    // Back to the content's interval and base chances, the crate's tower gone.
    void ResetSpawn();
    void StopSpawning();
    void StartSpawning() { m_isWorking = true; }

    bool IsSpawnReady() const { return m_isReadyToSpawn; }
    bool IsSpawned() const { return m_isSpawned; }
    bool IsWorking() const { return m_isWorking; }
    float TimerOriginal() const;
    float DropTimer() const { return m_dropTimer; }
    float DestroyTimer() const { return m_destroyTimer; }
    Tower* TowerFromCrate() const;
    engine::SceneObject* Crate() const { return m_crate.Get(); }

    const std::vector<DrawData>& CrateTypeDrawList() const { return m_crateTypeDrawList; }
    const std::vector<DrawData>& LevelDrawList() const { return m_levelDrawList; }
    // Saved lists; one that does not fit the content (another length, a value that names no type
    // or level, a chance below 0) is reported and the current list kept.
    void SetCrateTypeDrawList(const std::optional<std::vector<DrawData>>& list);
    void SetLevelDrawList(const std::optional<std::vector<DrawData>>& list);

protected:
    void OnAwake() override;
    engine::Task OnStart() override;
    void Update() override;

private:
    void ReadContent();
    bool IsCrateTowerHeld() const;
    engine::Task CrateAnimation(int type, int level);
    // The crate hits the ground: its thud, and a buzz unless a window is open over the game.
    void Land() const;
    void SpawnTower(int type, int level);
    void HideCrate();

    engine::Ref<engine::SceneObject> m_crate;
    engine::Ref<engine::Animator> m_crateAnimator;
    engine::Ref<Tower> m_towerFromCrate;
    std::vector<DrawData> m_crateTypeDrawList;
    std::vector<DrawData> m_levelDrawList;
    engine::Subscription m_settledSubscription;
    unsigned m_crateRun = 0;
    int m_drawnType = -1;
    int m_drawnLevel = -1;
    float m_dropTimer = FirstDropSeconds;
    float m_dropTimerBase = FirstDropSeconds;
    float m_destroyTimer = PickUpSeconds;
    float m_destroyTimerBase = PickUpSeconds;
    bool m_isWorking = true;
    bool m_isSpawned = false;
    bool m_isReadyToSpawn = true;
};

} // namespace bridgehold

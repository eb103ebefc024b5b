#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/content/TowerType.h"
#include "src/tutorial/CustomAction.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace bridgehold {

class Tower;

// Every tower on the grid loses that share of its current health, as a hit would take it.
class DamageTowersAction : public CustomAction {
public:
    int m_percent = 50;

protected:
    void Step() override;
};

class DisableTowerRangeAction : public CustomAction {
protected:
    void Step() override;
};

// During the wave running now, no tower on the grid falls below half of its health.
class MakeTowerInvincible : public CustomAction {
protected:
    void Step() override;

private:
    engine::Task KeepTowersStanding();
};

// A crate brings a tower of that type and level (levels counted from 1).
class SpawnTowerAction : public CustomAction {
public:
    TowerType m_type = TowerType::Turret;
    int m_level = 1;

protected:
    void Step() override;
};

// An arrow bobs over every tower on the grid until the tower is back at full health.
class ArrowOnDamagedTurrets : public CustomAction {
public:
    static constexpr float LegSeconds = 0.6f;
    static constexpr glm::vec3 ArrowRotation{-45, 90, 0};
    static constexpr glm::vec3 NearGuide{-5, 5, 0};
    static constexpr glm::vec3 FarGuide{-10, 10, 0};

    // The registered template of the arrow.
    std::string m_arrowTemplate;

    // The towers an arrow points at now.
    std::vector<const Tower*> PointedTowers() const;

protected:
    void Step() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Arrow {
        engine::Ref<Tower> tower;
        engine::Ref<engine::SceneObject> arrow;
        engine::Sequence bob;
    };
    void Remove(Arrow& arrow);

    std::vector<Arrow> m_arrows;
};

} // namespace bridgehold

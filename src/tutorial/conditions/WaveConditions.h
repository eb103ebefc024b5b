#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ecs/Entity.h"
#include "src/tutorial/TutorialCondition.h"

namespace bridgehold {

class BossFollower;

// The boss follower has seen the boss come into the play area since the step began.
class BossFollowerAppearCondition : public TutorialCondition {
public:
    engine::Ref<BossFollower> m_bossFollower;

    void StartCondition() override;

protected:
    bool CheckCondition() override { return m_appeared; }

private:
    engine::Subscription m_subscription;
    bool m_appeared = false;
};

// Holds between waves, and during a wave once a tower has had an enemy in range; that tower's
// range may then be shown.
class EnemyInRangeCondition : public TutorialCondition {
public:
    bool m_showRange = false;

    // Switches the tutorial's range watch on and listens for its one report.
    void AddEventHandler();

protected:
    bool CheckCondition() override;

private:
    void ShowRange() const;

    engine::Subscription m_subscription;
    engine::ecs::Entity m_tower = engine::ecs::Entity::Null();
    bool m_reported = false;
    bool m_rangeShown = false;
};

// The game stands still after a lost wave.
class Wave0LostCondition : public TutorialCondition {
protected:
    bool CheckCondition() override;
};

// The wave number has come to the given one: the waves before it are won.
class WaveCompletedCondition : public TutorialCondition {
public:
    int m_wave = 1;

protected:
    bool CheckCondition() override;
};

class WaveStartedCondition : public TutorialCondition {
protected:
    bool CheckCondition() override;
};

} // namespace bridgehold

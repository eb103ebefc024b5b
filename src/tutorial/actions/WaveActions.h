#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ecs/Entity.h"
#include "src/tutorial/CustomAction.h"

namespace bridgehold {

class BossFollower;
class EnemyInRangeCondition;

// Starts the tutorial's own wave (the "Waves" row "-1"), as soon as a wave may start.
class Wave0Action : public CustomAction {
protected:
    void Step() override;

private:
    engine::Task StartWhenPossible();
};

class EnemyInRangeEventHandlerAction : public CustomAction {
public:
    engine::Ref<EnemyInRangeCondition> m_condition;

protected:
    void Step() override;
};

class FollowBossAction : public CustomAction {
public:
    engine::Ref<BossFollower> m_bossFollower;

protected:
    void Step() override;
};

// Looks for the wave's boss every half second; the boss found may be made to survive any hit.
class MakeBossInvincibleAction : public CustomAction {
public:
    static constexpr float SearchingInterval = 0.5f;

    bool m_makeInvincible = true;

    engine::ecs::Entity Boss() const { return m_boss; }

protected:
    void Step() override;

private:
    engine::Task Search();

    engine::ecs::Entity m_boss = engine::ecs::Entity::Null();
};

// Once the wave is lost, the boss can die again; leaving the step lets it die too.
class WeakenBossAction : public CustomAction {
public:
    static constexpr float SearchingInterval = 0.5f;

protected:
    void Step() override;
    void OnDisable() override;

private:
    engine::Task Search();
    void Weaken();

    engine::ecs::Entity m_boss = engine::ecs::Entity::Null();
};

} // namespace bridgehold

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/ecs/Entity.h"

namespace engine {
class MeshRenderer;
}

namespace bridgehold {

// A marker that looks for a boss in play and follows it. Once the boss has stayed on screen for
// OnScreenTimer seconds without a break it raises OnInPlayAreaAppear, once.
class BossFollower : public engine::Component {
public:
    static constexpr float SearchingInterval = 0.5f;
    static constexpr float OnScreenTimer = 2.8f;
    // Where the follower waits when its boss is gone: far off the battlefield.
    static constexpr float ParkedX = 1000;

    engine::Event<> OnInPlayAreaAppear;
    engine::Ref<engine::MeshRenderer> m_renderer;
    bool m_makeBossInvincible = false;

    void FindAndFollowBoss();
    bool IsFollowing() const { return m_isFollowing; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Task SearchForBoss();
    bool IsRendererOnScreen() const;

    engine::ecs::Entity m_boss = engine::ecs::Entity::Null();
    bool m_wasEventInvoked = false;
    bool m_isFollowing = false;
    bool m_firstFollowedFrame = false;
    float m_timer = OnScreenTimer;
};

} // namespace bridgehold

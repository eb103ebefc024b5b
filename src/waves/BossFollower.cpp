/*
 * Searches the combat world for a boss at intervals, then moves this object onto it each frame and
 * times how long it stays on screen. SearchForBoss runs as a task and hands over to Update through
 * m_boss and the two follow flags. Update parks the marker and stops following once the boss is
 * gone, and a new search then needs another FindAndFollowBoss call.
 */
#include "src/waves/BossFollower.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/enemies/deaths/BossSearchSystem.h"

namespace bridgehold {

void BossFollower::FindAndFollowBoss() { StartTask(SearchForBoss()); }

engine::Task BossFollower::SearchForBoss() {
    while (true) {
        engine::ecs::World& world = CombatWorld::GetWorld();
        // The search system exists for a single look and is destroyed before the wait, so none is
        // left in the world while the task sleeps.
        BossSearchSystem& search = world.CreateSystem<BossSearchSystem>();
        const engine::ecs::Entity boss = search.FoundBoss();
        world.DestroySystem(search);
        if (!boss.IsNull()) {
            m_boss = boss;
            m_isFollowing = true;
            m_firstFollowedFrame = true;
            co_return;
        }
        co_await engine::WaitForSeconds(SearchingInterval);
    }
}

void BossFollower::Update() {
    if (!m_isFollowing) {
        return;
    }
    engine::ecs::World& world = CombatWorld::GetWorld();
    // Set-up waits for the first followed frame. The boss may have died since the search found it,
    // so its existence is checked before the component is added.
    if (m_firstFollowedFrame) {
        m_firstFollowedFrame = false;
        m_timer = OnScreenTimer;
        if (m_makeBossInvincible && world.Exists(m_boss)) {
            world.Add<InvincibleComponent>(m_boss);
        }
    }
    const Position* position = world.Exists(m_boss) ? world.TryGet<Position>(m_boss) : nullptr;
    if (position == nullptr) {
        GetTransform().SetPosition({ParkedX, 0, 0});
        m_isFollowing = false;
        return;
    }
    GetTransform().SetPosition(position->Value);
    // A single frame off screen restores the full 2.8 seconds: 2 seconds seen, a glimpse away, and
    // 2.8 are needed again. After the event the timer just stays full.
    if (!IsRendererOnScreen() || m_wasEventInvoked) {
        m_timer = OnScreenTimer;
        return;
    }
    m_timer -= engine::Time::DeltaTime();
    if (m_timer < 0) {
        m_wasEventInvoked = true;
        OnInPlayAreaAppear.Invoke();
    }
}

// The marker counts as seen when it is drawn and the main camera shows its place.
bool BossFollower::IsRendererOnScreen() const {
    const engine::MeshRenderer* renderer = m_renderer.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (renderer == nullptr || camera == nullptr || !renderer->IsActiveAndEnabled()) {
        return false;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(renderer->GetTransform().Position());
    // A point behind the camera can still project to x and y inside the screen, so depth must be
    // positive too.
    return screen.z > 0 && engine::Screen::Contains({screen.x, screen.y});
}

// Takes invincibility off a boss that is still alive, going by the component itself and not by
// m_makeBossInvincible. With no combat world there is nothing to undo.
void BossFollower::OnDisable() {
    if (CombatWorld::FindWorld() == nullptr) {
        return;
    }
    engine::ecs::World& world = CombatWorld::GetWorld();
    if (world.Exists(m_boss) && world.Has<InvincibleComponent>(m_boss)) {
        world.Remove<InvincibleComponent>(m_boss);
    }
}

} // namespace bridgehold

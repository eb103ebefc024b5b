/*
 * Checks the switch between automatic and manual targeting from the finger down to the target each
 * tower receives. TargetingManager enables one of the two targeting systems and disables the
 * other; the enabled one writes HasTargetComponent onto the towers as frames run, and the
 * crosshair follows the enemy chosen by hand. The switch itself shows at once, but targets and
 * crosshair need frames to pass, which is why the tests call Frames() between a touch and those
 * checks. Lifting the finger returns control to the automatic system.
 */
#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/combat/AttackSystemGroup.h"
#include "src/combat/CombatWorld.h"
#include "src/combat/components/CombatComponents.h"
#include "src/combat/components/EnemyComponents.h"
#include "src/combat/components/TowerEntityComponents.h"
#include "src/combat/targeting/AutoTargetingSystem.h"
#include "src/combat/targeting/ManualTargetingSystem.h"
#include "src/frame/FrameOrder.h"
#include "src/combat/targeting/TargetableArea.h"
#include "src/interaction/TargetingManager.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/interaction/InputManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

// The game's combat world with both targeting systems in its attack group, a camera over a
// targetable area around the origin, the input manager, one idle tower and one enemy.
class TargetingManagerTest : public engine::testing::EngineTest {
protected:
    TargetingManagerTest() {
        m_engine.CreateObject("World").AddComponent<CombatWorld>(BuildFrameOrder);
        engine::ecs::World& world = CombatWorld::GetWorld();
        // Both systems have to exist and belong to the attack group before frames run, since the
        // tests read their enabled state and rely on the group to update them.
        auto& attacks = world.GetSystem<AttackSystemGroup>();
        attacks.Add(world.CreateSystem<AutoTargetingSystem>());
        attacks.Add(world.CreateSystem<ManualTargetingSystem>());

        engine::SceneObject& cameraObject = m_engine.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 40, 0});
        cameraObject.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<CameraManager>().SetCamera(cameraObject);
        engine::SceneObject& area = m_engine.CreateObject("Area");
        area.SetTag(std::string(TargetableAreaTag));
        // Tag and layer together mark the plane as the area to aim at; its 40 by 40 size takes in
        // both enemy positions used below.
        area.SetLayer(TargetableAreaLayer);
        area.AddComponent<engine::PlaneCollider>().SetSize({40, 40});

        m_engine.CreateObject("Input").AddComponent<InputManager>();
        m_crosshair = &m_engine.CreateObject("Crosshair");
        m_manager = &m_engine.CreateObject("Targeting").AddComponent<TargetingManager>();
        m_manager->SetCrosshair(m_crosshair->GetRef());

        m_enemy = world.Create();
        world.Add(m_enemy, EnemyEntity{0});
        world.Add(m_enemy, HealthComponent{10});
        world.Add(m_enemy, Position{{6, 0, 0}});
        m_tower = world.Create();
        // This tower has neither a range nor a position, so it shows what manual targeting does
        // for a tower that could not choose by distance itself.
        world.Add(m_tower, TargetPositionComponent{});
        Frames(2);
    }

    // A tower without a target simply lacks the component, which is reported as the null entity so
    // that it can be compared like any other result.
    Entity Target(Entity tower) const {
        const auto* target = CombatWorld::GetWorld().TryGet<HasTargetComponent>(tower);
        return target != nullptr ? target->Target : Entity::Null();
    }

    static bool ManualOn() { return CombatWorld::GetWorld().GetSystem<ManualTargetingSystem>().Enabled(); }
    static bool AutoOn() { return CombatWorld::GetWorld().GetSystem<AutoTargetingSystem>().Enabled(); }

    engine::Input m_input;
    engine::SceneObject* m_crosshair = nullptr;
    TargetingManager* m_manager = nullptr;
    Entity m_enemy;
    Entity m_tower;
};

TEST_F(TargetingManagerTest, CrosshairJumpsOntoTheTargetThenGlidesAfterItUntilTheFingerLifts) {
    EXPECT_TRUE(AutoOn());
    EXPECT_FALSE(ManualOn());
    EXPECT_FALSE(m_crosshair->ActiveSelf());

    // The finger goes down before the mode is enabled, because manual targeting lasts only while a
    // finger is held. The checks that follow run before any frame has passed.
    m_input.Down({540, 960});
    m_manager->EnableManualTargeting();
    EXPECT_TRUE(m_manager->IsManualTargeting());
    EXPECT_TRUE(ManualOn());
    EXPECT_FALSE(AutoOn());

    Frames(2);  // the first pass hands the enemy out, the next frame's aim shows it
    ASSERT_TRUE(m_crosshair->ActiveSelf());
    // The crosshair sits on the enemy, not under the finger, and gets there in one jump because it
    // was hidden until now.
    EXPECT_EQ(m_crosshair->GetTransform().Position(), glm::vec3(6, 0, 0));

    CombatWorld::GetWorld().Get<Position>(m_enemy).Value = {6, 0, 1};
    Frames(1);
    // The target moved one unit along z and one frame of 1/60 second has passed, so the crosshair
    // has covered 4/60, about 0.067, of the way. A jump would have put it at 1.
    EXPECT_NEAR(m_crosshair->GetTransform().Position().z, 4.0f / 60.0f, 1e-5f);

    m_input.Up({540, 960});
    Frames(1);
    EXPECT_FALSE(m_manager->IsManualTargeting());
    EXPECT_FALSE(m_crosshair->ActiveSelf());
    EXPECT_TRUE(AutoOn());
    EXPECT_FALSE(ManualOn());
}

// With the block in place beforehand, a request for manual targeting is already undone when the
// call returns: no frame runs between the call and the checks. The local token stays alive for the
// whole test, so the block holds throughout.
TEST_F(TargetingManagerTest, BlockedAimingEndsManualTargetingAtOnce) {
    const auto token = std::make_shared<BlockAccessToken>();
    token->BlockAiming = true;
    BlockAccessManager::Instance().AddToken(token);
    m_input.Down({540, 960});
    m_manager->EnableManualTargeting();
    EXPECT_FALSE(m_manager->IsManualTargeting());
    EXPECT_TRUE(AutoOn());
    EXPECT_FALSE(ManualOn());
}

TEST_F(TargetingManagerTest, AFingerHeldOnTheBridgeAimsTheTowersAtTheEnemyNearestIt) {
    engine::ecs::World& world = CombatWorld::GetWorld();
    const Entity tower = world.Create();
    world.Add(tower, TargetPositionComponent{});
    world.Add(tower, AttackRangeComponent{10});
    world.Add(tower, Position{{0, 0, 0}});
    const Entity farEnemy = world.Create();
    world.Add(farEnemy, EnemyEntity{0});
    world.Add(farEnemy, HealthComponent{10});
    // About 19.2 units from the tower at the origin, whose range is 10, so the tower would not
    // pick this enemy by itself. The other enemy is 6 units away.
    world.Add(farEnemy, Position{{-12, 0, -15}});
    Frames(2);
    ASSERT_EQ(Target(tower), m_enemy) << "on its own the tower takes the enemy nearest it";

    // This point is about 1.4 units from the far enemy and 22 from the near one, so the choice by
    // finger is the opposite of the choice by tower.
    const glm::vec2 finger = engine::Camera::Main()->WorldToScreenPoint({-11, 0, -14});
    // The finger alone starts manual targeting here; the manager is not called directly, so the
    // path through InputManager is covered too.
    m_input.Down(finger);
    Frames(2);
    EXPECT_TRUE(m_manager->IsManualTargeting());
    EXPECT_EQ(Target(tower), farEnemy) << "the finger's choice, out of the tower's range";
    // The tower without range or position gets the same target, so manual aim is not filtered by
    // either.
    EXPECT_EQ(Target(m_tower), farEnemy);

    m_input.Up(finger);
    Frames(2);
    EXPECT_FALSE(m_manager->IsManualTargeting());
    EXPECT_EQ(Target(tower), m_enemy);
}

} // namespace
} // namespace bridgehold::testing

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "src/combat/targeting/TargetableArea.h"
#include "tests/src/combat/targeting/CombatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bridgehold::testing {
namespace {

using engine::ecs::Entity;

// A camera looking straight down on the ground, with the targetable area a small square at
// x = 3..7 and an untagged square on the same layer at x = -17..-13.
class ManualTargetingTest : public CombatTest {
protected:
    ManualTargetingTest() {
        engine::SceneObject& cameraObject = m_engine.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 40, 0});
        cameraObject.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
        m_camera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<CameraManager>().SetCamera(cameraObject);
        Area("TargetableArea", {5, 0, 0}, std::string(TargetableAreaTag), TargetableAreaLayer);
        Area("Untagged", {-15, 0, 0}, "Untagged", TargetableAreaLayer);
        Area("OtherLayer", {-5, 0, 0}, std::string(TargetableAreaTag), 0);
        System<AutoTargetingSystem>().SetEnabled(false);
        System<ManualTargetingSystem>().SetEnabled(true);
        Frames(1);
    }

    void Area(const char* name, const glm::vec3& position, const std::string& tag, int layer) {
        engine::SceneObject& area = m_engine.CreateObject(name);
        area.SetTag(tag);
        area.SetLayer(layer);
        area.GetTransform().SetPosition(position);
        area.AddComponent<engine::PlaneCollider>().SetSize({4, 4});
    }

    // One frame with a finger held over the world point.
    void AimAt(const glm::vec3& world) {
        const glm::vec3 screen = m_camera->WorldToScreenPoint(world);
        m_input.Down({screen.x, screen.y});
        Frames(1);
        m_input.Up({screen.x, screen.y});
    }

    engine::Input m_input;
    engine::Camera* m_camera = nullptr;
};

TEST_F(ManualTargetingTest, AimPointComesFromTheTaggedAreaOrTheOriginWhenTheRayMissesIt) {
    const std::vector<Entity> enemies{Enemy({6, 0, 0}), Enemy({-1, 0, 0}), Enemy({-15, 0, 0.5f})};
    struct Case {
        const char* name;
        glm::vec3 finger;
        int expected;  // index into enemies, -1 for no aim at all
    };
    const std::vector<Case> cases{
        {"on the area", {5, 0, 0}, 0},
        {"a miss aims at the origin", {0, 0, 10}, 1},
        {"another layer is looked through", {-5, 0, 0}, 1},
        {"an untagged object on the layer blocks the aim", {-15, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Far away and with a tiny range: manual aim ignores range.
        const Entity tower = Turret({0, 0, 90}, {.range = 0.1f, .timer = 100});
        AimAt(c.finger);
        const auto& system = System<ManualTargetingSystem>();
        EXPECT_EQ(system.IsTargeted(), c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(TargetOf(tower), enemies[static_cast<std::size_t>(c.expected)]);
            EXPECT_EQ(system.TargetEntity(), enemies[static_cast<std::size_t>(c.expected)]);
        } else {
            EXPECT_FALSE(TargetOf(tower));
        }
        m_world.Destroy(tower);
    }
}

TEST_F(ManualTargetingTest, TowersThatTookAnAimKeepItWhenTheFingerMovesOn) {
    const Entity right = Enemy({6, 0, 0});
    const Entity left = Enemy({3, 0, 1.5f});
    const Entity first = Turret({0, 0, 0}, {.timer = 100});
    AimAt({6, 0, 0});
    ASSERT_EQ(TargetOf(first), right);

    AimAt({3, 0, 1.5f});
    EXPECT_EQ(TargetOf(first), right);
    // No tower took the new enemy, so the one last handed out is still the one marked.
    EXPECT_EQ(System<ManualTargetingSystem>().TargetEntity(), right);
    EXPECT_TRUE(System<ManualTargetingSystem>().IsTargeted());

    const Entity second = Turret({0, 0, 0}, {.timer = 100});
    AimAt({3, 0, 1.5f});
    EXPECT_EQ(TargetOf(second), left);
    EXPECT_EQ(TargetOf(first), right);
    EXPECT_EQ(System<ManualTargetingSystem>().TargetEntity(), left);
}

} // namespace
} // namespace bridgehold::testing

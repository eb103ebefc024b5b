/*
 * Drives InputManager with simulated fingers and checks which action a touch starts and what ends
 * it. The fixture builds a small scene under a camera, turns world positions into screen points
 * once, and the tests then press and lift at those points. What a touch does depends on what lies
 * under it, on the repair and upgrade modes, and on the tokens held by BlockAccessManager. A
 * counter subscribed to the manual targeting event shows whether aiming was really announced, not
 * just set as the current action.
 */
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/camera/CameraManager.h"
#include "src/foundation/utilities/BlockAccessManager.h"
#include "src/interaction/InputManager.h"
#include "src/combat/targeting/TargetableArea.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bridgehold::testing {
namespace {

// The towers' layer and the manager's layer mask are both built from this number; if they
// differed, a touch would no longer find a tower.
constexpr int kTowerLayer = 9;

// A camera looking down on two towers and, in front of them, the targetable area; a button
// covers the second tower.
class InputManagerTest : public engine::testing::EngineTest {
protected:
    InputManagerTest() {
        engine::SceneObject& camera = m_engine.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 40, 0});
        // Looking straight down, the usual up vector would be parallel to the view direction, so
        // world z serves as up.
        camera.GetTransform().LookAt({0, 0, 0}, {0, 0, 1});
        m_camera = &camera.AddComponent<engine::Camera>();
        camera.AddComponent<CameraManager>().SetCamera(camera);

        // Screen() goes through m_camera, so the camera must be placed and stored before the first
        // point is worked out.
        m_tower = Screen(AddTower("Tower", {-5, 0, -5}));
        m_coveredTower = Screen(AddTower("CoveredTower", {5, 0, -5}));
        engine::SceneObject& area = m_engine.CreateObject("Area");
        area.SetTag(std::string(TargetableAreaTag));
        area.SetLayer(TargetableAreaLayer);
        area.GetTransform().SetPosition({0, 0, 10});
        area.AddComponent<engine::PlaneCollider>().SetSize({30, 20});
        m_area = Screen({0, 0, 10});
        // Ten units behind the towers along z and away from the area, so a touch here meets no
        // collider.
        m_nothing = Screen({0, 0, -15});

        engine::SceneObject& canvas = m_engine.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& button = m_engine.CreateObject("Button", &canvas);
        auto& rect = button.AddComponent<engine::RectTransform>();
        // With both anchors in the same corner, the screen point can be used directly as the
        // anchored position, and the size delta is the button's full size. The 200 by 200 button
        // is then centred over the second tower.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetAnchoredPosition(m_coveredTower);
        rect.SetSizeDelta({200, 200});
        button.AddComponent<engine::Button>();

        m_manager = &m_engine.CreateObject("Input").AddComponent<InputManager>();
        m_manager->SetTowerLayerMask(1u << kTowerLayer);
        // Counts how often aiming is announced. The subscription is handed to the manager to keep,
        // so the fixture needs no member for it.
        m_manager->Keep(m_manager->ManualTargetingEnabled.Subscribe([this] { ++m_aims; }));
        Frames(2);
    }

    // Hands the position back so that the caller can place a tower and convert the same point to
    // the screen in one expression.
    glm::vec3 AddTower(const char* name, glm::vec3 position) {
        engine::SceneObject& tower = m_engine.CreateObject(name);
        tower.SetLayer(kTowerLayer);
        tower.GetTransform().SetPosition(position);
        tower.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
        return position;
    }
    glm::vec2 Screen(glm::vec3 world) const { return glm::vec2(m_camera->WorldToScreenPoint(world)); }

    engine::Input m_input;
    engine::Camera* m_camera = nullptr;
    InputManager* m_manager = nullptr;
    glm::vec2 m_tower{0.0f};
    glm::vec2 m_coveredTower{0.0f};
    glm::vec2 m_area{0.0f};
    glm::vec2 m_nothing{0.0f};
    int m_aims = 0;
};

TEST_F(InputManagerTest, AFingerDownPicksUpATowerOrAimsOnlyWhereAndWhenThatIsAllowed) {
    enum class Setup { None, RepairMode, UpgradeMode, DragBlocked, AimBlocked };
    // Left unscoped because its values index points below; the two lists have to stay in the same
    // order.
    enum Where { Tower, CoveredTower, Area, Nothing };
    const glm::vec2 points[] = {m_tower, m_coveredTower, m_area, m_nothing};
    struct Case {
        const char* name;
        Setup setup;
        Where where;
        InputAction action;
        int aims;
    };
    // The first four cases show what each place does with nothing in the way. The rest repeat the
    // tower and the area under one restriction at a time, so a failure points at that restriction.
    // Aiming is announced in just one case.
    const Case cases[] = {
        {"on a tower", Setup::None, Tower, InputAction::TowerDrag, 0},
        {"on the area", Setup::None, Area, InputAction::ManualTargeting, 1},
        {"on nothing", Setup::None, Nothing, InputAction::None, 0},
        {"on a button over a tower", Setup::None, CoveredTower, InputAction::None, 0},
        {"on a tower in repair mode", Setup::RepairMode, Tower, InputAction::None, 0},
        {"on the area in repair mode", Setup::RepairMode, Area, InputAction::None, 0},
        {"on a tower in grid mode", Setup::UpgradeMode, Tower, InputAction::None, 0},
        {"on the area in grid mode", Setup::UpgradeMode, Area, InputAction::None, 0},
        {"on a tower, dragging blocked", Setup::DragBlocked, Tower, InputAction::None, 0},
        {"on the area, aiming blocked", Setup::AimBlocked, Area, InputAction::None, 0},
    };
    for (const Case& c : cases) {
        const auto token = std::make_shared<BlockAccessToken>();
        // A token is added in every case, but a flag is set only in the two blocked ones, so an
        // ordinary token also proves harmless.
        token->BlockTowerDrag = c.setup == Setup::DragBlocked;
        token->BlockAiming = c.setup == Setup::AimBlocked;
        BlockAccessManager::Instance().AddToken(token);
        if (c.setup == Setup::RepairMode) {
            m_manager->EnableRepairMode();
        }
        if (c.setup == Setup::UpgradeMode) {
            m_manager->EnableUpgradeMode();
        }
        // The counter lives as long as the fixture, so it is cleared to count this case alone.
        m_aims = 0;

        m_input.Down(points[c.where]);
        EXPECT_EQ(m_manager->CurrentInputAction(), c.action) << c.name;
        EXPECT_EQ(m_aims, c.aims) << c.name;
        m_input.Up(points[c.where]);
        // Lifting must leave no action behind, including after a touch that started none.
        EXPECT_EQ(m_manager->CurrentInputAction(), InputAction::None) << c.name;

        // Both modes are switched off whatever the case used, so that the next one starts from the
        // plain state.
        m_manager->DisableRepairMode();
        m_manager->DisableUpgradeMode();
    }
}

// The manager follows one finger at a time. Finger 0 drags, finger 1 is ignored both going down
// and coming up, and finger 2 on the area takes the follow over. From then on lifting finger 0
// changes nothing, and only lifting finger 2 returns the action to None.
TEST_F(InputManagerTest, OnlyLiftingTheFollowedFingerEndsTheAction) {
    m_input.Down(m_tower, 0);
    m_input.Down(m_tower, 1);
    EXPECT_EQ(m_manager->CurrentInputAction(), InputAction::TowerDrag) << "a second finger picks up nothing";
    m_input.Up(m_tower, 1);
    EXPECT_EQ(m_manager->CurrentInputAction(), InputAction::TowerDrag);

    m_input.Down(m_area, 2);
    EXPECT_EQ(m_manager->CurrentInputAction(), InputAction::ManualTargeting) << "aiming takes over the follow";
    EXPECT_EQ(m_aims, 1);
    m_input.Up(m_tower, 0);
    EXPECT_EQ(m_manager->CurrentInputAction(), InputAction::ManualTargeting);
    m_input.Up(m_area, 2);
    EXPECT_EQ(m_manager->CurrentInputAction(), InputAction::None);
}

} // namespace
} // namespace bridgehold::testing

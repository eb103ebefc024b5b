/*
 * Moves a camera rig between three viewpoints and counts the movement events, which pins down in
 * which frame a glide steps, arrives and ends. The fixture runs one frame, after which the rig
 * stands at the main viewpoint with no step counted. Tests then ask for moves with MoveTo or
 * MoveStepByStep, advance by exact frame counts and compare the rig with the goal through
 * ExpectAt. The expected counts depend on the fixed frame length, so changing the glide's duration
 * changes them.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "src/camera/CameraManager.h"
#include "tests/engine/core/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace bridgehold::testing {
namespace {

// A rig with its camera and three viewpoints far apart, each facing its own way.
class CameraManagerTest : public engine::testing::EngineTest {
protected:
    CameraManagerTest() {
        m_rig = &m_engine.CreateObject("Rig");
        m_rig->AddComponent<engine::Camera>();
        m_manager = &m_engine.CreateObject("Cameras").AddComponent<CameraManager>();
        m_manager->SetCamera(*m_rig);
        AddViewpoint(CameraMode::Main, {0, 10, 20}, {0, 0, 0});
        AddViewpoint(CameraMode::RepairMode, {0, 6, 12}, {0, 0, 2});
        AddViewpoint(CameraMode::GridMode, {8, 20, 4}, {0, 0, 3});
        // Placed turned as the main viewpoint but elsewhere: the start puts it there.
        m_rig->GetTransform().SetRotation(m_viewpoints[0]->Rotation());
        // Subscribed before the first frame, so a movement event raised by the start would show up
        // in m_steps. The tests expect none.
        m_manager->Keep(m_manager->OnCameraMovement.Subscribe([this] { ++m_steps; }));
        Frames(1);
    }

    void AddViewpoint(CameraMode mode, glm::vec3 position, glm::vec3 looksAt) {
        engine::SceneObject& viewpoint = m_engine.CreateObject("Viewpoint");
        viewpoint.GetTransform().SetPosition(position);
        // LookAt turns the viewpoint from where it stands, so the position has to be set first.
        viewpoint.GetTransform().LookAt(looksAt);
        m_manager->SetViewpoint(mode, viewpoint);
        // The mode's value is the index: the tests read slot 0 for Main and slot 1 for RepairMode.
        // The array has three slots, so a further mode needs a larger one.
        m_viewpoints[static_cast<int>(mode)] = &viewpoint.GetTransform();
    }

    void ExpectAt(CameraMode mode) const {
        const engine::Transform& goal = *m_viewpoints[static_cast<int>(mode)];
        const engine::Transform& rig = m_rig->GetTransform();
        EXPECT_NEAR(glm::distance(rig.Position(), goal.Position()), 0, 1e-5f);
        // A quaternion and its negative describe the same rotation, so a dot product of -1 is as
        // good a match as 1.
        EXPECT_NEAR(std::abs(glm::dot(rig.Rotation(), goal.Rotation())), 1, 1e-6f);
    }
    glm::vec3 RigPosition() const { return m_rig->GetTransform().Position(); }

    engine::SceneObject* m_rig = nullptr;
    CameraManager* m_manager = nullptr;
    const engine::Transform* m_viewpoints[3] = {};
    int m_steps = 0;
};

TEST_F(CameraManagerTest, AGlideAtSixtyFramesASecondTakesThirteenStepsAndEndsInTheFrameAfter) {
    ExpectAt(CameraMode::Main);
    m_manager->MoveTo(CameraMode::RepairMode);
    EXPECT_EQ(m_steps, 1) << "the first step runs at once";
    EXPECT_TRUE(m_manager->IsMoving());
    // One step at the call and eleven in these frames make 12. The next frame takes step 13 and
    // arrives, and the frame after that takes no step and only ends the glide, so IsMoving stays
    // true in the frame of arrival.
    Frames(11);
    EXPECT_EQ(m_steps, 12);
    EXPECT_GT(glm::distance(RigPosition(), m_viewpoints[1]->Position()), 0) << "close, but not there yet";
    Frames(1);
    EXPECT_EQ(m_steps, 13);
    ExpectAt(CameraMode::RepairMode);
    EXPECT_TRUE(m_manager->IsMoving());
    Frames(1);
    EXPECT_EQ(m_steps, 13);
    EXPECT_FALSE(m_manager->IsMoving());
    EXPECT_EQ(m_manager->CurrentMode(), CameraMode::RepairMode);
}

TEST_F(CameraManagerTest, MovingToTheViewpointAlreadyCurrentDoesNothing) {
    m_manager->MoveTo(CameraMode::Main);
    m_manager->MoveStepByStep(CameraMode::Main);
    Frames(3);
    EXPECT_EQ(m_steps, 0);
    EXPECT_FALSE(m_manager->IsMoving());
    ExpectAt(CameraMode::Main);
}

TEST_F(CameraManagerTest, TurningBackHalfwayRestartsTheGlideFromWhereTheRigIs) {
    m_manager->MoveTo(CameraMode::RepairMode);
    // One step at the call plus six frames make the 7 steps in the sum below. The turn itself
    // takes no step at once, unlike a move from rest, so its 13 steps need 13 frames.
    Frames(6);
    const glm::vec3 halfway = RigPosition();
    m_manager->MoveTo(CameraMode::Main);
    EXPECT_EQ(m_manager->CurrentMode(), CameraMode::Main);
    Frames(1);
    // The share of the way covered in one frame of 1/60 second. The glide is linear, so after one
    // frame the rig must be this share of the way from the turning point to the main viewpoint.
    const float firstStep = 1.0f / 60 / CameraManager::MoveDurration;
    EXPECT_NEAR(glm::distance(RigPosition(), glm::mix(halfway, m_viewpoints[0]->Position(), firstStep)), 0, 1e-4f);
    Frames(12);
    EXPECT_EQ(m_steps, 7 + 13) << "thirteen steps again from the turn";
    ExpectAt(CameraMode::Main);
    Frames(1);
    EXPECT_FALSE(m_manager->IsMoving());
}

TEST_F(CameraManagerTest, QueuedViewpointsAreVisitedInTurnUntilAMoveDropsThem) {
    m_manager->MoveStepByStep(CameraMode::RepairMode);
    m_manager->MoveStepByStep(CameraMode::GridMode);
    // The rig was at rest, so the first queued glide steps at once: 1 + 12 = 13 steps and it
    // arrives. The following frame ends it and takes step 14 for the grid viewpoint, and 12 more
    // frames reach 26.
    Frames(12);
    ExpectAt(CameraMode::RepairMode);
    Frames(1);
    EXPECT_EQ(m_manager->CurrentMode(), CameraMode::GridMode) << "the next glide starts in the frame the first ends";
    Frames(12);
    EXPECT_EQ(m_steps, 26);
    ExpectAt(CameraMode::GridMode);

    m_manager->MoveStepByStep(CameraMode::Main);
    m_manager->MoveStepByStep(CameraMode::RepairMode);
    Frames(3);
    // Main is already the current mode here, as its glide began in the first of the three frames.
    // The call still has an effect: it drops the waiting RepairMode.
    m_manager->MoveTo(CameraMode::Main);
    // Long enough for the rest of this glide and a whole further one, so a RepairMode left in the
    // queue would show in the final position.
    Frames(30);
    EXPECT_FALSE(m_manager->IsMoving());
    EXPECT_EQ(m_manager->CurrentMode(), CameraMode::Main);
    ExpectAt(CameraMode::Main);
}

} // namespace
} // namespace bridgehold::testing

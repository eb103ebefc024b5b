/*
 * Checks how a camera turns logical screen points into world rays and back, how the main camera is
 * found, and which settings it refuses. The fixture puts one camera at z = -10 looking along +z.
 * The ray tests and the round trip share one table of screen points, whose expected directions are
 * written in the camera's own axes, so the same rows serve perspective and orthographic views. A
 * world-space canvas is then checked against the camera's own projection.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/render/Camera.h"
#include "engine/core/LogicalScreen.h"
#include "engine/render/RenderError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Absolute tolerance, in world units or direction components. Screen coordinates are compared more
// loosely, since they run up to 1920.
constexpr float kTolerance = 1e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

class CameraTest : public EngineTest {
protected:
    // The camera component lives on the object made here and m_camera only refers to it. The
    // position (0, 0, -10) is the eye that the expected origins below are worked out from.
    CameraTest() : m_camera(CreateObject("camera").AddComponent<Camera>()) {
        m_camera.GetTransform().SetPosition({0, 0, -10});
    }

    Camera& m_camera;
};

struct ScreenCase {
    std::string name;
    glm::vec2 screenPoint;
    // The ray's direction relative to the camera's right, up and forward.
    glm::vec2 slope;
};

// With the default 60-degree vertical view, the top edge is tan(30°) up per unit forward and the
// right edge that times the 9:16 aspect across.
std::vector<ScreenCase> ScreenCases() {
    // For a view of 60 degrees the half angle is 30, so up is about 0.577 and across about 0.325.
    const float up = std::tan(glm::radians(30.0f));
    const float across = up * LogicalScreen::kAspect;
    return {
        {"centre", {540, 960}, {0, 0}},
        {"bottom-left corner", {0, 0}, {-across, -up}},
        {"top-right corner", {1080, 1920}, {across, up}},
        {"middle of the top edge", {540, 1920}, {0, up}},
        {"middle of the right edge", {1080, 960}, {across, 0}},
    };
}

TEST_F(CameraTest, PerspectiveRaysFanOutFromTheNearPlane) {
    for (const ScreenCase& c : ScreenCases()) {
        const Ray ray = m_camera.ScreenPointToRay(c.screenPoint);
        // Camera and world axes coincide while the camera is unturned, so the slope with a forward
        // part of 1 is already a world direction.
        const glm::vec3 direction = glm::normalize(glm::vec3(c.slope, 1));
        ExpectNear(ray.Direction(), direction, c.name);
        // The origin lies on the near plane and not at the eye. Dividing the near distance 0.3 by
        // direction.z stretches the step so that it covers 0.3 along forward, which puts z at -9.7
        // for corner rays as well as the centre one.
        ExpectNear(ray.Origin(), glm::vec3(0, 0, -10) + direction * (0.3f / direction.z), c.name);
    }
}

TEST_F(CameraTest, OrthographicRaysRunParallelFromAcrossTheView) {
    m_camera.SetOrthographic(true);
    m_camera.SetOrthographicSize(4);
    // Must match the value used in ScreenCases, because dividing by it turns the vertical slopes
    // into -1, 0 or 1. The top-right corner then becomes (2.25, 4) with a size of 4.
    const float up = std::tan(glm::radians(30.0f));
    for (const ScreenCase& c : ScreenCases()) {
        const Ray ray = m_camera.ScreenPointToRay(c.screenPoint);
        // The slope tables are scaled back to the edges: +-4 up, +-4 * aspect across.
        const glm::vec2 offset = c.slope / up * 4.0f;
        ExpectNear(ray.Direction(), {0, 0, 1}, c.name);
        ExpectNear(ray.Origin(), {offset.x, offset.y, -9.7f}, c.name);
    }
}

TEST_F(CameraTest, TurnedCameraKeepsItsRightOnTheRightOfTheScreen) {
    // A quarter turn about y makes the camera look along +x; its right is then -z.
    m_camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ExpectNear(m_camera.ScreenPointToRay({540, 960}).Direction(), {1, 0, 0}, "centre");
    const glm::vec3 right = m_camera.ScreenPointToRay({1080, 960}).Direction();
    // The expected z is about -0.325 / sqrt(1 + 0.325²) = -0.31, so -0.1 tests the sign with room
    // to spare. A mirrored view would give a positive z.
    EXPECT_LT(right.z, -0.1f);
    EXPECT_NEAR(right.y, 0.0f, kTolerance);
}

TEST_F(CameraTest, WorldToScreenPointUndoesScreenPointToRay) {
    // The tilt makes forward (0, -0.5, 0.87), so depth along the view differs from plain world z
    // and the two cannot be confused.
    m_camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
    for (const bool orthographic : {false, true}) {
        m_camera.SetOrthographic(orthographic);
        const glm::vec3 forward = m_camera.GetTransform().Forward();
        for (const ScreenCase& c : ScreenCases()) {
            const std::string what = c.name + (orthographic ? " (orthographic)" : " (perspective)");
            const glm::vec3 world = m_camera.ScreenPointToRay(c.screenPoint).GetPoint(7.0f);
            const glm::vec3 screen = m_camera.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.x, c.screenPoint.x, 0.05f) << what;
            EXPECT_NEAR(screen.y, c.screenPoint.y, 0.05f) << what;
            // The z of a screen point is the distance from the eye along forward, not the length
            // of the ray and not measured from the near plane.
            EXPECT_NEAR(screen.z, glm::dot(world - glm::vec3(0, 0, -10), forward), kTolerance) << what;
        }
    }
    // The point is 10 units behind the eye, which is about -8.7 along the tilted forward. The
    // camera is still orthographic here, as the loop left it.
    EXPECT_LT(m_camera.WorldToScreenPoint(glm::vec3(0, 0, -20)).z, 0.0f) << "behind the camera";
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    // The fixture's camera is enabled but carries no tag, so it does not count as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    SceneObject& main = CreateObject("main");
    main.SetTag("MainCamera");
    Camera& camera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    camera.SetEnabled(true);
    main.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AWorldSpaceCanvasIsSeenWhereTheCameraShowsItsPlace) {
    SceneObject& label = CreateObject("Label");
    label.GetTransform().SetPosition({3, 1, 5});
    auto& rect = label.AddComponent<RectTransform>();
    auto& canvas = label.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas.SetWorldCamera(RefTo(m_camera));
    ASSERT_TRUE(rect.ScreenRect());
    // The point is 15 units ahead of the eye, where the view is about 8.66 high and 4.87 wide on
    // each side of its centre, so it lands near (873, 1071).
    const glm::vec3 expected = m_camera.WorldToScreenPoint({3, 1, 5});
    EXPECT_NEAR(glm::distance(rect.ScreenRect()->Center(), glm::vec2(expected)), 0, 1e-2f);
}

TEST_F(CameraTest, SettingsOutsideTheirRangeAreRefused) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"no field of view", [this] { m_camera.SetFieldOfView(0); }},
        {"field of view of 180", [this] { m_camera.SetFieldOfView(180); }},
        {"zero orthographic size", [this] { m_camera.SetOrthographicSize(0); }},
        {"near plane at the eye", [this] { m_camera.SetNearClipPlane(0); }},
        {"near plane past the far one", [this] { m_camera.SetNearClipPlane(2000); }},
        {"far plane before the near one", [this] { m_camera.SetFarClipPlane(0.1f); }},
    };
    // The cases run on the same camera, so a refused setter must leave the old value in place. The
    // two reads after the loop confirm that for the view angle and the near plane.
    for (const auto& [what, set] : cases) {
        EXPECT_THROW(set(), RenderError) << what;
    }
    EXPECT_FLOAT_EQ(m_camera.FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(m_camera.NearClipPlane(), 0.3f);
}

} // namespace
} // namespace engine::testing

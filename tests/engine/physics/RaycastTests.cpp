/*
 * Checks what a ray meets in the scene: which collider, at what point and distance, with which
 * normal, and what keeps a collider from being hit. The fixture's tests put boxes, spheres and
 * planes into a running engine with Place and mostly send the same ray along +z from z = -10, so a
 * hit at depth z has distance z + 10. The registry test at the end builds its engines itself,
 * because it looks at what is left after one has ended.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/SphereCollider.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class RaycastTest : public EngineTest {
protected:
    // The collider keeps its default shape unless the test changes it: a box of side 1 or a sphere
    // of radius 0.5, so either one at the origin is met at z = -0.5.
    template <class ColliderType>
    ColliderType& Place(const std::string& name, const glm::vec3& position, int layer = 0) {
        SceneObject& object = CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<ColliderType>();
    }

    // Looks along +z from far in front of the origin.
    static Ray AlongZ(float x = 0, float y = 0) { return Ray({x, y, -10}, {0, 0, 1}); }
};

TEST_F(RaycastTest, LayerMaskLetsThroughOrStops) {
    struct Case {
        int layer;
        std::uint32_t mask;
        bool hits;
    };
    // A collider is hit when the mask has the bit of its layer. Layer 31 uses the top bit, for
    // which the shift has to be unsigned. The default mask leaves out the ignore layer, and only
    // the mask of all layers reaches it.
    const std::vector<Case> cases = {
        {5, 1u << 5, true},
        {5, ~(1u << 5), false},
        {31, 1u << 31, true},
        {0, Physics::kDefaultRaycastLayers, true},
        {Physics::kIgnoreRaycastLayer, Physics::kDefaultRaycastLayers, false},
        {Physics::kIgnoreRaycastLayer, Physics::kAllLayers, true},
    };
    BoxCollider& box = Place<BoxCollider>("box", {0, 0, 0});
    for (const Case& c : cases) {
        // The same box changes layer from case to case, so the new layer has to count from the
        // very next raycast.
        box.Object().SetLayer(c.layer);
        EXPECT_EQ(Physics::Raycast(AlongZ(), Physics::kInfinity, c.mask).has_value(), c.hits)
            << "layer " << c.layer << ", mask " << c.mask;
    }
}

TEST_F(RaycastTest, NearestOfTwoHitsWinsWhicheverWasMadeFirst) {
    // The farther box is made first, so an answer in order of creation would be wrong.
    Place<BoxCollider>("far", {0, 0, 5});
    Place<SphereCollider>("near", {0, 0, 0});

    const auto hit = Physics::Raycast(AlongZ());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object()->Name(), "near");
    // The sphere's front is at z = -0.5, which is 9.5 from the start at -10. The box at 5 begins
    // at 4.5, hence 14.5 below.
    EXPECT_NEAR(hit->distance, 9.5f, kTolerance);
    ExpectNear(hit->point, {0, 0, -0.5f});
    ExpectNear(hit->normal, {0, 0, -1});

    const auto all = Physics::RaycastAll(AlongZ());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Object()->Name(), "near");
    EXPECT_EQ(all[1].Object()->Name(), "far");
    EXPECT_NEAR(all[1].distance, 14.5f, kTolerance);
}

TEST_F(RaycastTest, RotatedAndScaledBoxIsHitWhereItStandsInTheWorld) {
    // Stretched along local x, then turned a quarter about y: local x now runs along world -z.
    BoxCollider& box = Place<BoxCollider>("box", {0, 0, 0});
    box.GetTransform().SetLocalScale({4, 1, 1});
    box.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));

    const auto hit = Physics::Raycast(AlongZ());
    ASSERT_TRUE(hit);
    // The long side of 4 now lies along z and reaches from -2 to 2, so the ray meets it after 8
    // units.
    EXPECT_NEAR(hit->distance, 8.0f, kTolerance);
    ExpectNear(hit->point, {0, 0, -2});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_FALSE(Physics::Raycast(AlongZ(1.0f))) << "the turned box is only a unit wide in x";

    // A centre offset is local too, and a parent carries the whole box.
    SceneObject& parent = CreateObject("parent");
    parent.GetTransform().SetPosition({20, 0, 0});
    // With false the box keeps its local position of zero and so lands on the parent at x = 20.
    box.GetTransform().SetParent(&parent, false);
    box.SetCenter({0.5f, 0, 0});
    const auto moved = Physics::Raycast(AlongZ(20.0f));
    ASSERT_TRUE(moved);
    // The offset of 0.5 is scaled by 4 to 2 units and turned towards -z, so the centre is at z =
    // -2 and the front at -4.
    ExpectNear(moved->point, {20, 0, -4});
}

TEST_F(RaycastTest, StretchedSphereIsAnEllipsoidWithTrueNormals) {
    SphereCollider& sphere = Place<SphereCollider>("sphere", {0, 0, 0});
    sphere.GetTransform().SetLocalScale({1, 1, 4});
    const auto front = Physics::Raycast(AlongZ());
    ASSERT_TRUE(front);
    ExpectNear(front->point, {0, 0, -2});

    // Coming down onto the top, off-centre: the surface x²/0.25 + y²/0.25 + z²/4 = 1 is met at
    // y = 0.5 * sqrt(3/4), and the normal, its gradient, leans along z far less than the point.
    const auto top = Physics::Raycast(Ray({0, 10, 1}, {0, -1, 0}));
    ASSERT_TRUE(top);
    const float y = 0.5f * std::sqrt(0.75f);
    ExpectNear(top->point, {0, y, 1});
    // At z = 1 the gradient is (0, 2y/0.25, 2z/4) = (0, 8y, 1/2); divided by 8 that is (0, y,
    // 1/16). Merely scaling the sphere's own normal along with its shape would lean the wrong way.
    ExpectNear(top->normal, glm::normalize(glm::vec3(0, y, 1.0f / 16.0f)));
}

TEST_F(RaycastTest, RayStartingInsideAClosedShapeDoesNotHitIt) {
    Place<BoxCollider>("box", {0, 0, 0});
    Place<SphereCollider>("sphere", {0, 10, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1})));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 0}, {1, 0, 0})));
    // Being inside the box rules out the box alone; the ray goes on to whatever lies beyond.
    const auto below = Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}));
    ASSERT_TRUE(below) << "from inside the box, the sphere above is still hit";
    EXPECT_EQ(below->Object()->Name(), "sphere");
}

TEST_F(RaycastTest, PlaneIsBoundedAndHitFromEitherSide) {
    // Width runs along x and depth along z, so the plane covers x from -5 to 5 and z from -2 to 2.
    // The misses below pass at x = 6 and z = 3.
    Place<PlaneCollider>("ground", {0, 0, 0}).SetSize({10, 4});
    const auto fromAbove = Physics::Raycast(Ray({4, 10, 1}, {0, -1, 0}));
    ASSERT_TRUE(fromAbove);
    ExpectNear(fromAbove->point, {4, 0, 1});
    ExpectNear(fromAbove->normal, {0, 1, 0});
    const auto fromBelow = Physics::Raycast(Ray({0, -3, 0}, {0, 1, 0}));
    ASSERT_TRUE(fromBelow);
    // The normal turns towards the side the ray came from, so it points down here and up for the
    // ray from above.
    ExpectNear(fromBelow->normal, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({6, 10, 0}, {0, -1, 0}))) << "past the width";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 10, 3}, {0, -1, 0}))) << "past the depth";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 1, 0}, {1, 0, 0}))) << "parallel";
}

TEST_F(RaycastTest, CollidersOutOfPlayAreNotHit) {
    struct Case {
        std::string what;
        std::function<void(BoxCollider&)> apply;
    };
    const std::vector<Case> cases = {
        {"disabled collider", [](BoxCollider& box) { box.SetEnabled(false); }},
        {"inactive object", [](BoxCollider& box) { box.Object().SetActive(false); }},
        {"inactive parent",
         [](BoxCollider& box) {
             SceneObject& parent = CreateObject("parent");
             box.GetTransform().SetParent(&parent);
             parent.SetActive(false);
         }},
        {"object destroyed this frame", [](BoxCollider& box) { Destroy(box.Object()); }},
        {"flattened to nothing", [](BoxCollider& box) { box.GetTransform().SetLocalScale({1, 0, 1}); }},
    };
    for (const Case& c : cases) {
        BoxCollider& box = Place<BoxCollider>(c.what, {0, 0, 0});
        // Shows that the fresh box can be hit at all, so that the miss below is due to the change
        // just applied.
        ASSERT_TRUE(Physics::Raycast(AlongZ())) << c.what;
        c.apply(box);
        // No frame has passed since the change, so each one has to take effect at once, even
        // Destroy.
        EXPECT_FALSE(Physics::Raycast(AlongZ())) << c.what;
        // Clears the box away before the next case places its own. In the case that destroys the
        // object itself this is a second Destroy within the same frame, which has to be harmless.
        Destroy(box.Object());
        Frames(1);
    }
}

TEST_F(RaycastTest, MaximumDistanceEndsTheRay) {
    Place<BoxCollider>("box", {0, 0, 0});
    // The front face is exactly 9.5 away, so the limit itself still counts as within reach. A
    // negative or NaN limit gives no hits instead of an error.
    EXPECT_TRUE(Physics::Raycast(AlongZ(), 9.5f));
    EXPECT_FALSE(Physics::Raycast(AlongZ(), 9.4f));
    EXPECT_FALSE(Physics::Raycast(AlongZ(), -1.0f));
    EXPECT_TRUE(Physics::RaycastAll(AlongZ(), std::nanf("")).empty());
}

TEST_F(RaycastTest, HitKeptPastTheFrameLetsGoOfADestroyedObject) {
    BoxCollider& box = Place<BoxCollider>("box", {0, 0, 0});
    const auto hit = Physics::Raycast(AlongZ());
    ASSERT_TRUE(hit);
    Destroy(box.Object());
    Frames(1);
    // The kept hit does not hold on to the object: once the frame has carried out the destruction,
    // both the object and the collider read as empty.
    EXPECT_EQ(hit->Object(), nullptr);
    EXPECT_FALSE(hit->collider);
}

TEST_F(RaycastTest, BadShapesAndRaysAreRefused) {
    EXPECT_THROW(Ray({0, 0, 0}, {0, 0, 0}), PhysicsError);
    EXPECT_THROW(Ray({0, 0, 0}, {std::nanf(""), 0, 1}), PhysicsError);
    // The setters throw as soon as the bad size is given, without waiting for a raycast to meet
    // it.
    EXPECT_THROW(Place<BoxCollider>("box", {}).SetSize({1, -1, 1}), PhysicsError);
    EXPECT_THROW(Place<SphereCollider>("sphere", {}).SetRadius(-0.1f), PhysicsError);
    EXPECT_THROW(Place<PlaneCollider>("plane", {}).SetSize({-1, 1}), PhysicsError);
}

// The list of enabled colliders is reached through a static call, not through an engine, so it
// could carry entries over. The first engine ends with its box still in the scene, and the next
// one must start with an empty list.
TEST(ColliderRegistry, EndsWithTheEngine) {
    const auto folder = bridgehold::testing::TestFolder();
    {
        Engine engine(EngineConfig{folder, 1});
        engine.Scenes().CreateScene("Test");
        CreateObject("box").AddComponent<BoxCollider>();
        ASSERT_EQ(Collider::Enabled().size(), 1u);
    }
    Engine next(EngineConfig{folder, 1});
    EXPECT_TRUE(Collider::Enabled().empty());
}

} // namespace
} // namespace engine::testing

/*
 * Checks the three small movers of the scenery, a scrolling texture, a drifting cloud and a
 * swaying tree, by configuring each on a new object, running frames of a quarter second and
 * comparing the result with its value at that time.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/animation/Drift.h"
#include "engine/animation/Sway.h"
#include "engine/animation/TextureScroll.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderNames.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <memory>

namespace engine::testing {
namespace {

class SceneryMotionTest : public EngineTest {};

TEST_F(SceneryMotionTest, WaterSlidesItsTextureKeepingItsRepeatsAndWrapsAtATile) {
    auto water = std::make_shared<Material>(ShaderNames::kLit);
    water->Properties().SetVector(ShaderProperties::kTextureWindow, {18, 33, 0, 0});
    CreateObject("river").AddComponent<TextureScroll>().Configure(water, {0.5f, 0.25f});
    Frames(2, 0.25f);
    // Half a second at 0.5 and 0.25 tiles per second. The first two numbers, the repeats, must
    // come through untouched.
    EXPECT_EQ(*water->Properties().GetVector(ShaderProperties::kTextureWindow), glm::vec4(18, 33, 0.25f, 0.125f));
    Frames(8, 0.25f);
    const glm::vec4 window = *water->Properties().GetVector(ShaderProperties::kTextureWindow);
    EXPECT_FLOAT_EQ(window.z, 0.25f) << "1.25 tiles on: the same picture as a quarter tile on";
    EXPECT_FLOAT_EQ(window.w, 0.625f);
}

TEST_F(SceneryMotionTest, ACloudCrossesItsRunAndStartsAgainAndATreeRocksAboutItsRest) {
    SceneObject& cloud = CreateObject("cloud");
    cloud.GetTransform().SetLocalPosition({-10, 1, 5});
    // The run is 20 units long at 2 units per second and starts half done: -10 + 10, then 2 for
    // the first second. Four more seconds add 8 and reach 10, the end of the run, which wraps to
    // -10.
    cloud.AddComponent<Drift>().Configure({2, 0, 0}, 20, 0.5f);
    Frames(4, 0.25f);
    EXPECT_EQ(cloud.GetTransform().LocalPosition(), glm::vec3(2, 1, 5)) << "half its run behind it, then a second on";
    Frames(16, 0.25f);
    EXPECT_EQ(cloud.GetTransform().LocalPosition(), glm::vec3(-10, 1, 5)) << "back at the start of its run";

    SceneObject& tree = CreateObject("tree");
    tree.AddComponent<Sway>().Configure(3, 2, 0);
    const auto tilt = [&tree] { return glm::degrees(glm::angle(tree.GetTransform().LocalRotation())); };
    // The period is 2 seconds, so 0.5 is its quarter; the later six frames complete it, back near
    // upright.
    Frames(2, 0.25f);
    EXPECT_NEAR(tilt(), 3, 0.5f) << "a quarter period: leaning its fullest";
    Frames(6, 0.25f);
    EXPECT_LT(tilt(), 2.5f) << "swinging back, never drifting off";
}

} // namespace
} // namespace engine::testing

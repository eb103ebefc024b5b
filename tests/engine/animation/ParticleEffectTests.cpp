/*
 * Checks the particle effect from its emission to its drawing: bursts, rates and cycles, the
 * particle limit, movement, ageing and death, scattering, and the quads it hands to the renderer.
 * A test gives the fixture a set of settings, starts the effect with Play or emits by hand, runs
 * frames of known length and compares counts and particles with sums worked out beforehand.
 * Playing and being alive are told apart throughout: the first follows the cycle, the second also
 * holds while particles remain. The drawing tests put a renderer with a recording backend on the
 * engine, so each frame leaves a list of draws to inspect.
 */
#include "tests/engine/core/EngineFixture.h"

#include "engine/animation/AnimationError.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderNames.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <utility>
#include <vector>
#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

namespace engine::testing {
namespace {

class ParticleEffectTest : public EngineTest {
protected:
    // The settings left out keep their defaults. Many tests set emissionRate to 0 so that the
    // particles they count come from bursts and Emit alone.
    ParticleEffect& Make(ParticleEffectSettings settings) {
        return CreateObject("effect").AddComponent<ParticleEffect>(settings);
    }
};

TEST_F(ParticleEffectTest, BurstLivesItsLifetimeAndTheEffectEndsWithItsCycle) {
    ParticleEffect& blast = Make({.duration = 1.0f, .emissionRate = 0, .burstCount = 5, .startLifetime = 0.5f});
    blast.Play();
    // The burst is there as soon as Play returns, before a frame has run.
    EXPECT_EQ(blast.ParticleCount(), 5);
    Frames(1, 0.25f);
    EXPECT_EQ(blast.ParticleCount(), 5);
    Frames(1, 0.25f);
    EXPECT_EQ(blast.ParticleCount(), 0) << "particles die when their age reaches their lifetime";
    EXPECT_TRUE(blast.IsPlaying()) << "the cycle still runs";
    Frames(2, 0.25f);
    EXPECT_FALSE(blast.IsPlaying());
    EXPECT_FALSE(blast.IsAlive());

    // An ended effect plays again as it did the first time.
    Frames(3, 0.25f);
    blast.Play();
    Frames(1, 0.25f);
    EXPECT_EQ(blast.ParticleCount(), 5);
    Frames(1, 0.25f);
    EXPECT_EQ(blast.ParticleCount(), 0);
}

TEST_F(ParticleEffectTest, RateEmitsOverTheCycleOnly) {
    ParticleEffect& smoke = Make({.duration = 1.0f, .emissionRate = 10, .startLifetime = 5.0f});
    smoke.Play();
    // Each frame is worth 10 * 0.25 = 2.5 particles, so the half left over has to carry into the
    // next frame for four frames to give 10. Dropping it would give 8.
    Frames(4, 0.25f);
    EXPECT_EQ(smoke.ParticleCount(), 10);
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_TRUE(smoke.IsPlaying()) << "a non-looping effect plays until its last particle dies";
    // Two seconds in, the count is still 10: emission ended with the cycle at 1 second, and
    // nothing dies before 5.
    Frames(4, 0.25f);
    EXPECT_EQ(smoke.ParticleCount(), 10);
}

TEST_F(ParticleEffectTest, LoopingEffectBurstsEveryCycleUntilStopped) {
    ParticleEffect& sparks =
        Make({.duration = 0.25f, .looping = true, .emissionRate = 0, .burstCount = 2, .startLifetime = 10.0f});
    sparks.Play();
    // Play bursts 2 at once, and each frame of 0.25 completes a cycle and starts the next: 2 + 4 *
    // 2 = 10. The particles live 10 seconds, so none is lost from these counts.
    Frames(4, 0.25f);
    EXPECT_EQ(sparks.ParticleCount(), 10);
    Frames(1, 1.0f / 3.0f);
    EXPECT_EQ(sparks.ParticleCount(), 12) << "a frame longer than a cycle still starts it once";

    sparks.Stop();
    Frames(4, 0.25f);
    EXPECT_EQ(sparks.ParticleCount(), 12) << "stopping ends emission, the particles live on";
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(sparks.IsAlive());
    sparks.Stop(ParticleStop::EmittingAndClear);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(ParticleEffectTest, EmitWorksWhileStoppedUpToTheParticleLimit) {
    ParticleEffect& effect = Make({.emissionRate = 0, .maxParticles = 4});
    effect.Emit(3);
    EXPECT_EQ(effect.ParticleCount(), 3);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    // One place is left of four, so one particle is emitted and the other two are dropped without
    // an error. A negative count, in contrast, is refused.
    effect.Emit(3);
    EXPECT_EQ(effect.ParticleCount(), 4);
    EXPECT_THROW(effect.Emit(-1), AnimationError);
}

TEST_F(ParticleEffectTest, EmittedAlongALineParticlesSpreadOverItWithinTheirJitter) {
    ParticleEffect& bolt = Make({.emissionRate = 0, .maxParticles = 8});
    bolt.EmitAlong({0, 0, 0}, {10, 0, 0}, 5, 0.1f);
    ASSERT_EQ(bolt.ParticleCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const glm::vec3& position = bolt.Particles()[static_cast<std::size_t>(i)].position;
        // The line of 10 is cut into five pieces of 2 and a particle put in the middle of each, at
        // 1, 3, 5, 7 and 9. The jitter may move it by up to 0.1 on each axis; the extra 1e-5
        // allows for float rounding.
        EXPECT_NEAR(position.x, 1.0f + 2.0f * static_cast<float>(i), 0.1f + 1e-5f) << i;
        EXPECT_LE(std::abs(position.y), 0.1f + 1e-5f);
        EXPECT_LE(std::abs(position.z), 0.1f + 1e-5f);
    }
    // Three places are left of eight, so three of these five are emitted.
    bolt.EmitAlong({0, 0, 0}, {10, 0, 0}, 5, 0.1f);
    EXPECT_EQ(bolt.ParticleCount(), 8) << "up to the particle limit";
    EXPECT_THROW(bolt.EmitAlong({}, {}, -1, 0), AnimationError);
}

TEST_F(ParticleEffectTest, ParticlesStartAtTheEffectAndFlyAlongItsAxes) {
    ParticleEffect& flash = Make({.emissionRate = 0, .startLifetime = 2.0f, .startVelocity = {0, 0, 1}});
    Transform& transform = flash.GetTransform();
    transform.SetPosition({1, 2, 3});
    // A quarter turn about y points the effect's own z axis along world x, so the start velocity
    // becomes one unit per second along x.
    transform.SetLocalEulerAngles({0, 90, 0});
    flash.Emit(1);
    // Moved after the emission on purpose: the particle starts from 1 and flies 0.5 seconds to
    // 1.5, whereas one tied to the effect would have come along.
    transform.SetPosition({0, 0, 0});
    Frames(2, 0.25f);
    const Particle& particle = flash.Particles().front();
    EXPECT_NEAR(particle.position.x, 1.5f, 1e-5f) << "world space: the effect moving away leaves it behind";
    EXPECT_NEAR(particle.position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(particle.position.z, 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(particle.age, 0.5f);
}

TEST_F(ParticleEffectTest, OlderParticlesDieFirstAndTheYoungerLiveOnUnchanged) {
    ParticleEffect& trail = Make({.emissionRate = 0, .startLifetime = 0.5f});
    Transform& transform = trail.GetTransform();
    // The position at emission marks the particles: the first two start at x = 1 and the third at
    // x = 2, so the survivor can be told by where it is. Without a start velocity set, it is
    // expected to stay there.
    transform.SetPosition({1, 0, 0});
    trail.Emit(2);
    Frames(1, 0.25f);
    transform.SetPosition({2, 0, 0});
    trail.Emit(1);
    Frames(1, 0.25f);
    ASSERT_EQ(trail.ParticleCount(), 1) << "the two older particles reached their lifetime together";
    EXPECT_EQ(trail.Particles().front().position.x, 2.0f) << "the survivor is the one emitted last";
    EXPECT_EQ(trail.Particles().front().age, 0.25f);
    // The third particle reaches 0.5 in the next frame and dies, while this fourth one is at 0.25.
    // One frame later the fourth goes too, leaving nothing alive.
    trail.Emit(1);
    Frames(1, 0.25f);
    ASSERT_EQ(trail.ParticleCount(), 1);
    EXPECT_EQ(trail.Particles().front().age, 0.25f) << "then the next oldest goes, and only it";
    Frames(1, 0.25f);
    EXPECT_FALSE(trail.IsAlive());
}

TEST_F(ParticleEffectTest, PooledEffectPlaysWhenSwitchedOnAndForgetsItsParticlesWhenOff) {
    ParticleEffect& explosion = Make({.emissionRate = 0, .burstCount = 8, .playOnEnable = true});
    // Adding the component to an active object already plays it. Switching it off clears the
    // particles, so after switching on the count is 8 again, not 16.
    EXPECT_EQ(explosion.ParticleCount(), 8);
    explosion.Object().SetActive(false);
    EXPECT_FALSE(explosion.IsAlive());
    explosion.Object().SetActive(true);
    EXPECT_EQ(explosion.ParticleCount(), 8);
}

// The start velocity of 2 is multiplied by the scale of 3, so 6 is the highest speed. A variation
// of 0.5 may take away up to half of it, which makes 3 the lowest.
TEST_F(ParticleEffectTest, AScatteredBurstFliesEveryWayWithinItsAngleSizedByTheEffectsScale) {
    ParticleEffect& blast = Make({.emissionRate = 0, .burstCount = 64, .startVelocity = {0, 2, 0}, .spreadAngle = 30,
                                  .speedVariation = 0.5f});
    blast.GetTransform().SetLocalScale(glm::vec3(3.0f));
    blast.Play();
    ASSERT_EQ(blast.ParticleCount(), 64);
    float slowest = 1e9f;
    float fastest = 0;
    float widest = 0;
    for (const Particle& spark : blast.Particles()) {
        const float speed = glm::length(spark.velocity);
        slowest = std::min(slowest, speed);
        fastest = std::max(fastest, speed);
        // The start velocity points along y, so the y part of the unit direction is the cosine of
        // the angle to the axis. The widest angle must stay within 30 degrees, apart from
        // rounding.
        widest = std::max(widest, glm::degrees(std::acos(spark.velocity.y / speed)));
        EXPECT_EQ(spark.scale, 3.0f);
    }
    EXPECT_GE(slowest, 3.0f * 2 * 0.5f - 1e-4f);
    EXPECT_LE(fastest, 3.0f * 2 + 1e-4f);
    EXPECT_GT(fastest - slowest, 1.0f) << "speeds vary";
    EXPECT_LE(widest, 30.01f);
    EXPECT_GT(widest, 15.0f) << "directions spread over the cap, not along its axis";

    // The variation is the effect's own: the game's random source gives what it would have.
    Random::Seed(1);
    const std::uint64_t expected = Random::NextBits();
    // Seeding again with the same value restarts the sequence. Had the burst taken even one number
    // from it, the next one read would be the second and not the expected first.
    Random::Seed(1);
    Make({.emissionRate = 0, .burstCount = 64, .startVelocity = {0, 2, 0}, .spreadAngle = 180}).Play();
    EXPECT_EQ(Random::NextBits(), expected);
}

TEST_F(ParticleEffectTest, WithAMaterialItDrawsItsParticlesInOneDrawFacingTheMainCameraAndFadingWithAge) {
    NullRenderBackend backend;
    Renderer renderer(m_engine, backend);
    SceneObject& view = CreateObject("MainCamera");
    view.SetTag("MainCamera");
    // The camera is tilted so that a quad left unturned would fail the check on its facing.
    view.GetTransform().SetLocalEulerAngles({30, 0, 0});
    view.AddComponent<Camera>();
    auto material = std::make_shared<Material>(ShaderNames::kParticle);
    material->SetInstancingEnabled(true);
    ParticleEffect& flash = Make({.emissionRate = 0, .burstCount = 3, .startLifetime = 1, .startSize = 2, .endSize = 0,
                                  .startColor = {1, 1, 1, 1}, .endColor = {1, 0, 0, 0}});
    flash.SetMaterial(material);
    flash.Play();
    // The particles are now 0.5 seconds into a life of 1, so size and color must be halfway: 2 to
    // 0 gives 1, and white to clear red gives (1, 0.5, 0.5, 0.5).
    Frames(2, 0.25f);

    ASSERT_EQ(backend.LastFrame().DrawCount(), 1u);
    const RecordedDraw& draw = backend.LastFrame().cameras.front().draws.front();
    ASSERT_EQ(draw.InstanceCount(), 3u);
    // glm matrices are indexed by column. Column 0 is the quad's x axis, whose length is its
    // width, and column 2 its z axis, whose direction is where it faces.
    const glm::mat4& quad = draw.matrices.front();
    const glm::vec3 facing = glm::normalize(glm::vec3(quad[2]));
    EXPECT_NEAR(glm::dot(facing, view.GetTransform().Forward()), 1.0f, 1e-5f) << "turned as the camera is";
    EXPECT_NEAR(glm::length(glm::vec3(quad[0])), 1.0f, 1e-5f) << "half way from its start size to its end size";
    const auto colors = draw.properties->GetVectorArray(PropertyId(ShaderProperties::kColor));
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(colors.front(), glm::vec4(1, 0.5f, 0.5f, 0.5f));

    // Switched off, it draws nothing more.
    flash.Object().SetActive(false);
    Frames(1);
    EXPECT_EQ(backend.LastFrame().DrawCount(), 0u);
}

TEST_F(ParticleEffectTest, EffectsOfOneMaterialAndLayerShareTheirDrawsWhateverTheirNumber) {
    NullRenderBackend backend;
    Renderer renderer(m_engine, backend);
    CreateObject("MainCamera").AddComponent<Camera>();
    auto spark = std::make_shared<Material>(ShaderNames::kParticle);
    spark->SetInstancingEnabled(true);
    auto smoke = std::make_shared<Material>(ShaderNames::kParticle);
    smoke->SetInstancingEnabled(true);
    // 600 stays below what one draw takes, so an effect split over two draws here can come only
    // from joining it with others.
    const ParticleEffectSettings burst{.emissionRate = 0, .burstCount = 600, .startLifetime = 1};
    for (const auto& material : {spark, spark, spark, smoke}) {
        ParticleEffect& effect = Make(burst);
        effect.SetMaterial(material);
        effect.Play();
    }
    // It has the same material as the first three effects but another layer, which must keep its
    // 600 sparks out of their draws.
    ParticleEffect& onItsLayer = Make(burst);
    onItsLayer.Object().SetLayer(3);
    onItsLayer.SetMaterial(spark);
    onItsLayer.Play();
    Frames(1);

    // Three effects' 1800 sparks fill one draw of the most instances a draw takes and a second.
    std::vector<std::pair<const Material*, std::size_t>> draws;
    for (const RecordedDraw& draw : backend.LastFrame().cameras.front().draws) {
        draws.emplace_back(draw.material.get(), draw.InstanceCount());
        // Joined draws must carry the colors of the very instances they hold, one each, also where
        // an effect is cut in two.
        EXPECT_EQ(draw.properties->GetVectorArray(PropertyId(ShaderProperties::kColor)).size(), draw.InstanceCount());
    }
    // 1800 = 1023 + 777. The order of the draws is compared as well as their sizes.
    const std::vector<std::pair<const Material*, std::size_t>> expected{
        {spark.get(), 1023}, {spark.get(), 777}, {smoke.get(), 600}, {spark.get(), 600}};
    EXPECT_EQ(draws, expected);
    Frames(1);
    // Quads left over from the frame before would add to the draws here.
    EXPECT_EQ(backend.LastFrame().DrawCount(), 4u) << "each frame draws its own quads once";
}

TEST_F(ParticleEffectTest, SettingsThatCannotPlayAreRefused) {
    // Each case spoils one setting and keeps the defaults for the rest. Duration and lifetime must
    // be above zero, while the rate may be 0, as the tests above use it, but not negative.
    const ParticleEffectSettings cases[] = {
        {.duration = 0},
        {.emissionRate = -1},
        {.burstCount = -1},
        {.startLifetime = 0},
        {.maxParticles = -1},
    };
    for (const ParticleEffectSettings& settings : cases) {
        EXPECT_THROW(Make(settings), AnimationError);
    }
}

} // namespace
} // namespace engine::testing

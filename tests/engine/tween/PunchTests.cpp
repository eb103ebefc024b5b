/*
 * Exercises TweenManager::Punch, which swings a vector out from its current value and brings it
 * back. PunchScale ties a 0.2 second punch to a Scale, whose value feeds the getter and whose list
 * records each written vector, so a test can judge the whole path and not just its end. Nothing
 * moves until a test calls Update on the manager.
 */
#include "engine/tween/TweenError.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

namespace engine {
namespace {

struct Scale {
    glm::vec3 value{1, 1, 1};
    std::vector<glm::vec3> seen;
};

// The callbacks keep scale by reference, so it has to outlive the last Update that drives the
// returned tween.
Tween PunchScale(TweenManager& tweens, Scale& scale, glm::vec3 punch, int vibrato,
                 float elasticity) {
    return tweens.Punch([&] { return scale.value; },
                        [&](glm::vec3 v) {
                            scale.value = v;
                            scale.seen.push_back(v);
                        },
                        punch, 0.2f, vibrato, elasticity);
}

TEST(Punch, SwingsAroundTheStartAndReturnsExactlyToIt) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    const glm::vec3 punch{0, 0.5f, 0};
    for (const Case& c : {Case{10, 1}, Case{10, 0}, Case{3, 0.5f}, Case{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.vibrato << " " << c.elasticity);
        TweenManager tweens;
        Scale scale;
        const Tween tween = PunchScale(tweens, scale, punch, c.vibrato, c.elasticity);
        // 200 steps of 0.2 / 199 s add up to about 0.201 s, one step more than the duration, so
        // rounding in the sum cannot leave the tween just short of its end.
        for (int i = 0; i < 200; ++i) tweens.Update(0.2f / 199, 0);
        ASSERT_TRUE(tween.IsComplete());
        EXPECT_EQ(scale.value, glm::vec3(1, 1, 1));

        // Offsets from the start value 1. As both begin at 0, lowest stays 0 when no swing passes
        // below the start, which is expected with a single vibration or no elasticity.
        float highest = 0, lowest = 0;
        for (const glm::vec3& v : scale.seen) {
            // The punch moves along its own direction only, never beyond its size.
            EXPECT_EQ(v.x, 1);
            EXPECT_EQ(v.z, 1);
            highest = std::max(highest, v.y - 1);
            lowest = std::min(lowest, v.y - 1);
        }
        EXPECT_GT(highest, 0.2f);
        EXPECT_LE(highest, 0.5f);
        // Elasticity is how far the swings go back past the start.
        if (c.vibrato == 1 || c.elasticity == 0) EXPECT_GE(lowest, 0);
        else EXPECT_LT(lowest, -0.01f);
        // The backward swing is bounded by punch size times elasticity: for elasticity 0.5 that is
        // 0.25 below the start.
        EXPECT_GE(lowest, -0.5f * c.elasticity);
    }
}

TEST(Punch, FirstMovesTowardsThePunch) {
    TweenManager tweens;
    Scale scale;
    PunchScale(tweens, scale, {-0.3f, 0, 0.3f}, 10, 1);
    // A fortieth of the duration, early enough to catch the first swing, which must follow the
    // sign of each component: x falls and z rises.
    tweens.Update(0.005f, 0);
    EXPECT_LT(scale.value.x, 1);
    EXPECT_GT(scale.value.z, 1);
}

TEST(Punch, RejectsNoVibrationAndElasticityOutsideZeroToOne) {
    TweenManager tweens;
    Scale scale;
    EXPECT_THROW(PunchScale(tweens, scale, {1, 1, 1}, 0, 1), TweenError);
    EXPECT_THROW(PunchScale(tweens, scale, {1, 1, 1}, 10, 1.5f), TweenError);
    EXPECT_THROW(PunchScale(tweens, scale, {1, 1, 1}, 10, -0.1f), TweenError);
}

} // namespace
} // namespace engine

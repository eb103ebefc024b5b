/*
 * Checks the easing curves through Evaluate, mostly by properties that hold for whole groups of
 * them: exact end points, mirror symmetry and range. A table of hand-computed points then pins
 * down the actual shape, which symmetry alone would not.
 */
#include "engine/tween/Ease.h"
#include "engine/tween/TweenError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Kept by hand: a new curve is tested for its end points only once it is added here, and the
// expected size below must change with it. The 31 are Linear plus ten families of three.
const std::vector<Ease> kAllEases = {
    Ease::Linear,     Ease::InQuad,     Ease::OutQuad,     Ease::InOutQuad,   Ease::InCubic,
    Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,     Ease::OutQuart,    Ease::InOutQuart,
    Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,  Ease::InSine,      Ease::OutSine,
    Ease::InOutSine,  Ease::InExpo,     Ease::OutExpo,     Ease::InOutExpo,   Ease::InCirc,
    Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,      Ease::OutBack,     Ease::InOutBack,
    Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

struct Family {
    Ease in, out, inOut;
    // Back and elastic tune their in-out curves separately instead of joining two halves.
    bool inOutJoinsHalves = true;
};

const std::vector<Family> kFamilies = {
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    ASSERT_EQ(kAllEases.size(), 31u);
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared exactly on purpose. An exponential curve computed as 2^(10(t-1)) would give
        // 1/1024 at 0, which a loose tolerance could hide.
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        // Progress outside [0, 1] is clamped rather than extrapolated.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family.in));
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            // For quad at 0.25, out gives 0.4375, and 1 - 0.75 * 0.75 is 0.4375 as well.
            EXPECT_NEAR(Evaluate(family.out, t), 1 - Evaluate(family.in, 1 - t), 1e-5f) << t;
        }
        // These stay below 0.5 because 2 * t is passed to the in curve and would be clamped above
        // 1. For quad at 0.2, the joined half is 0.4 * 0.4 / 2 = 0.08.
        for (float t : {0.1f, 0.2f, 0.35f, 0.45f}) {
            EXPECT_NEAR(Evaluate(family.inOut, 1 - t), 1 - Evaluate(family.inOut, t), 1e-5f) << t;
            if (family.inOutJoinsHalves) {
                EXPECT_NEAR(Evaluate(family.inOut, t), Evaluate(family.in, 2 * t) / 2, 1e-5f) << t;
            }
        }
        EXPECT_NEAR(Evaluate(family.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, MidPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked values: InQuint is 0.5 to the fifth, 0.03125; OutSine is the sine of 45 degrees;
    // InCirc is 1 - sqrt(1 - 0.36) = 0.2.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::InCirc, 0.6f, 0.2f},
        // The first bounce lands exactly on 1.
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
}

TEST(Ease, BackAndElasticLeaveTheUnitRangeBounceDoesNot) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    // Samples the whole curve, since a bounce could leave the range at any of its peaks. The small
    // allowance above 1 is for float rounding.
    for (float t = 0; t <= 1; t += 0.01f) {
        EXPECT_GE(Evaluate(Ease::OutBounce, t), 0.0f) << t;
        EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f) << t;
    }
}

TEST(Ease, AnUnknownCurveIsAnError) {
    EXPECT_THROW(Evaluate(static_cast<Ease>(999), 0.5f), TweenError);
}

} // namespace
} // namespace engine

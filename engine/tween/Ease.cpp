/*
 * Maps a tween's progress to an eased value. Evaluate answers progress at or beyond either end
 * itself and hands the rest to Curve, which picks the formula for the ease. The power and bounce
 * families share helpers, and the InOut forms squeeze the In shape into the first half and the Out
 * shape into the second, meeting at 0.5.
 */
#include "engine/tween/Ease.h"

#include "engine/tween/TweenError.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// The InOut form runs each half at double speed and half height, so it uses a larger constant to
// keep its overshoot visible.
constexpr float kBackInOut = kBack * 1.525f;

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }

float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }

// The factor 2^(p-1) makes both halves meet at 0.5. With power 2, t = 0.25 gives 2 * 0.0625 =
// 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutPower(float t, int power) {
    const float p = static_cast<float>(power);
    return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(2 - 2 * t, p) / 2;
}

// Four parabolas of equal steepness, each shifted to its own lowest point. Since n is d squared,
// the first reaches 1 at t = 1/d, and the added constants make the others touch 1 where they meet.
// For t = 0.5 the second applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    // At t = 0 this would give 2^-10, about 0.001, and not 0; Evaluate's end checks hide that gap.
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, 10 - 20 * t)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    // Negative until t = kBack / (kBack + 1), about 0.63, with a dip of about a tenth of the
    // range, so callers must accept values outside 0 to 1.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        const float u = 2 * t;
        const float v = 2 * t - 2;
        return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                        : (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic:
        // The sine repeats every 0.3 of progress, and its phase offset puts it at -1 when t = 1,
        // so the curve arrives at 1.
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
        const float wave = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
        return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * wave / 2
                        : std::pow(2.0f, 10 - 20 * t) * wave / 2 + 1;
    }
    // The Out curve turned about its centre: time and value are both reversed.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumeration, and only for progress strictly between the
    // ends.
    throw TweenError("unknown ease");
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The formulas only come close to their end points in floating point; a tween must land
    // exactly, so the ends (and the progress clamped to them) are answered directly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

} // namespace engine

#pragma once

namespace engine {

// The easing curves. In* starts slowly, Out* ends slowly, InOut* does both; Back overshoots,
// Elastic rings and Bounce bounces at the slow end.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve's value at progress t. t is clamped to [0, 1], and the end points are exact (0 gives
// 0, 1 gives 1) for every curve, so a finished tween lands precisely on its end value.
float Evaluate(Ease ease, float t);

} // namespace engine

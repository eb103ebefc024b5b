/*
 * Draws the range ring and the cell frame in white, with alpha alone shaping them. Both turn a
 * solid shape's signed distance into an outline: the absolute value of the distance minus a half
 * width is negative only near the edge. Translucent layers are painted first and the strong line
 * after them.
 */
#include "assets/Markers.h"

#include "assets/Paint.h"

#include <glm/gtc/constants.hpp>

namespace assets {

using engine::Bitmap;
using glm::vec2;

Bitmap MakeRangeRing() {
    constexpr int kSize = 256;
    constexpr int kNotches = 12;
    Bitmap ring(kSize, kSize);
    const vec2 centre(kSize / 2.0f);
    const float radius = kSize / 2.0f - 6.0f;
    // A faint disc, so the reach reads as an area and not only as a line.
    FillShape(ring, Rgb(0xFFFFFF, 0.12f), [&](vec2 p) { return CircleDistance(p, centre, radius); });
    // The line is centred on radius 120 with half width 3, so it covers 117 to 123 of the 128
    // pixels to the picture's edge.
    FillShape(ring, Rgb(0xFFFFFF, 0.9f), [&](vec2 p) { return std::abs(CircleDistance(p, centre, radius - 2.0f)) - 3.0f; });
    for (int notch = 0; notch < kNotches; ++notch) {
        const float angle = glm::two_pi<float>() * static_cast<float>(notch) / kNotches;
        const vec2 at = centre + (radius - 14.0f) * vec2(std::cos(angle), std::sin(angle));
        FillShape(ring, Rgb(0xFFFFFF, 0.8f), [&](vec2 p) { return CircleDistance(p, at, 5.0f); });
    }
    return ring;
}

Bitmap MakeCellHighlight() {
    constexpr int kSize = 128;
    Bitmap frame(kSize, kSize);
    const vec2 centre(kSize / 2.0f);
    const auto box = [&](vec2 p) { return RoundedBoxDistance(p, centre, vec2(kSize / 2.0f - 4.0f), 18.0f); };
    // A soft glow inside the edge, brightest at the rim.
    for (int band = 0; band < 4; ++band) {
        const float depth = 6.0f + 6.0f * static_cast<float>(band);
        // The larger of the two distances keeps what is inside the box but no deeper than `depth`.
        // The bands reach 6, 12, 18 and 24 pixels in, so all four overlap at the rim, adding up to
        // about 0.63 alpha, and only one is left innermost.
        FillShape(frame, Rgb(0xFFFFFF, 0.22f), [&](vec2 p) { return std::max(box(p), -box(p) - depth); });
    }
    FillShape(frame, Rgb(0xFFFFFF), [&](vec2 p) { return std::abs(box(p) + 3.0f) - 2.5f; });
    return frame;
}

} // namespace assets

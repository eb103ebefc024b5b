#pragma once
#include "engine/render/Bitmap.h"

#include <glm/geometric.hpp>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

// Drawing helpers for the art generators. Shapes are signed distances in pixels (negative
// inside); a pixel is covered by how far its centre lies inside, which gives every edge one
// pixel of anti-aliasing for free.
namespace assets {

// Colour over the pixel by `coverage` (0..1), the way a brush lays paint over what is there.
void Blend(engine::Bitmap& bitmap, int x, int y, const glm::vec4& color, float coverage);

template <class Distance>
void FillShape(engine::Bitmap& bitmap, const glm::vec4& color, Distance distance) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const float coverage = std::clamp(0.5f - distance(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(bitmap, x, y, color, coverage);
            }
        }
    }
}

inline float CircleDistance(glm::vec2 point, glm::vec2 centre, float radius) {
    return glm::length(point - centre) - radius;
}

inline float RoundedBoxDistance(glm::vec2 point, glm::vec2 centre, glm::vec2 halfSize, float radius) {
    const glm::vec2 q = glm::abs(point - centre) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A stroke of the given half width from a to b, with round ends.
inline float SegmentDistance(glm::vec2 point, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(point - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(point - (a + ab * t)) - halfWidth;
}

// A regular polygon with `sides` sides, one of them flat along the top.
float PolygonDistance(glm::vec2 point, glm::vec2 centre, float radius, int sides);

// Repeatable value noise in 0..1, smooth over `cell` pixels, for wood grain, grass and stone.
// With a period (in cells) it repeats after that many cells, for tiles that must not show seams.
float Noise(glm::vec2 point, float cell, int seed, int period = 0);

glm::vec4 Rgb(int hex, float alpha = 1.0f);

} // namespace assets

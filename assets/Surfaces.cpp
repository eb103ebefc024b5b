#include "assets/Surfaces.h"

#include "assets/Paint.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assets {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int kTile = 128;

// A tile whose every pixel is a colour of its position. Noise cells divide the tile, so the
// tile repeats without a seam.
engine::Bitmap Tile(const std::function<vec3(vec2)>& color) {
    engine::Bitmap tile(kTile, kTile);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const vec3 c = glm::clamp(color(vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            tile.At(x, y) = glm::u8vec4(glm::round(glm::vec4(c, 1.0f) * 255.0f));
        }
    }
    return tile;
}

// Noise whose cells divide the tile, so it wraps at the tile's edges.
float TiledNoise(vec2 p, float cell, int seed) { return Noise(p, cell, seed, static_cast<int>(kTile / cell)); }

} // namespace

engine::Bitmap MakeBridgePlanks() {
    return Tile([](vec2 p) {
        const int plank = static_cast<int>(p.y) / 32;
        const float inPlank = std::fmod(p.y, 32.0f);
        // Stretched along the plank; every plank has grain of its own, and its gaps hide the seam above and below.
        const float grain = Noise(vec2(p.x / 4.0f, p.y), 2.0f, 11 + plank, kTile / 8);
        vec3 wood = glm::mix(vec3(0.47f, 0.31f, 0.17f), vec3(0.62f, 0.43f, 0.25f), grain);
        wood *= 0.92f + 0.08f * static_cast<float>(plank % 2);
        const float gap = inPlank < 2.0f ? 0.45f : 1.0f;
        const float nail = (std::abs(p.x - 16.0f) < 2.0f || std::abs(p.x - 112.0f) < 2.0f) && std::abs(inPlank - 16.0f) < 2.0f ? 0.5f : 1.0f;
        return wood * gap * nail;
    });
}

engine::Bitmap MakeGround() {
    return Tile([](vec2 p) {
        const float broad = TiledNoise(p, 32.0f, 3);
        const float fine = TiledNoise(p, 4.0f, 5);
        return glm::mix(vec3(0.26f, 0.47f, 0.2f), vec3(0.4f, 0.62f, 0.28f), broad * 0.7f + fine * 0.3f);
    });
}

engine::Bitmap MakeWater() {
    return Tile([](vec2 p) {
        const float ripple = TiledNoise(vec2(p.x, p.y * 3.0f), 16.0f, 7);
        const float sparkle = TiledNoise(p, 4.0f, 9) > 0.86f ? 0.12f : 0.0f;
        return glm::mix(vec3(0.12f, 0.33f, 0.52f), vec3(0.2f, 0.47f, 0.68f), ripple) + sparkle;
    });
}

engine::Bitmap MakeGridPlatform() {
    return Tile([](vec2 p) {
        const float stone = TiledNoise(p, 16.0f, 13) * 0.6f + TiledNoise(p, 4.0f, 17) * 0.4f;
        vec3 color = glm::mix(vec3(0.52f, 0.53f, 0.56f), vec3(0.68f, 0.69f, 0.7f), stone);
        // The rim: lit along the top and left, shaded along the bottom and right.
        const float rim = 10.0f;
        if (p.x < rim || p.y < rim) {
            color *= 1.18f;
        }
        if (p.x > kTile - rim || p.y > kTile - rim) {
            color *= 0.72f;
        }
        return color;
    });
}

engine::Bitmap MakeCloudShadow() {
    constexpr int kSize = 128;
    // A few soft lobes make a cloud's outline; white, so the material's colour decides how dark.
    static constexpr glm::vec3 kLobes[] = {{44, 70, 30}, {70, 58, 36}, {94, 72, 26}, {60, 80, 28}};
    engine::Bitmap shadow(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const vec2 p(x + 0.5f, y + 0.5f);
            float cover = 0;
            for (const glm::vec3& lobe : kLobes) {
                const float fromCentre = glm::length(p - vec2(lobe)) / lobe.z;
                cover = std::max(cover, glm::smoothstep(1.0f, 0.35f, fromCentre));
            }
            cover *= 0.8f + 0.2f * Noise(p, 8.0f, 21, kSize / 8);
            shadow.At(x, y) = glm::u8vec4(255, 255, 255, static_cast<int>(std::round(cover * 255.0f)));
        }
    }
    return shadow;
}

} // namespace assets

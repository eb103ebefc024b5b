/*
 * Holds the colour, blending and noise arithmetic behind the art generators. FillShape in the
 * header turns a distance into coverage and passes it to Blend, which mixes the colour into the
 * pixel already there. Noise smooths between the values Hash gives to the corners of a grid, so
 * equal arguments give equal pictures.
 */
#include "assets/Paint.h"

#include <glm/gtc/constants.hpp>

namespace assets {
namespace {

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic lets the products wrap around, and negative coordinates convert to
    // defined values.
    auto h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
             static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

} // namespace

void Blend(engine::Bitmap& bitmap, int x, int y, const glm::vec4& color, float coverage) {
    glm::u8vec4& pixel = bitmap.At(x, y);
    const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    const glm::vec4 below = glm::vec4(pixel) / 255.0f;
    const float outAlpha = alpha + below.a * (1.0f - alpha);
    glm::vec3 rgb(0.0f);
    if (outAlpha > 0.0f) {
        // Colours are stored without alpha multiplied in, hence the division: half-covered white
        // over a fully transparent pixel stays white at alpha 0.5 and does not turn grey.
        rgb = (glm::vec3(color) * alpha + glm::vec3(below) * below.a * (1.0f - alpha)) / outAlpha;
    }
    pixel = glm::u8vec4(glm::round(glm::clamp(glm::vec4(rgb, outAlpha), 0.0f, 1.0f) * 255.0f));
}

float PolygonDistance(glm::vec2 point, glm::vec2 centre, float radius, int sides) {
    const glm::vec2 p = point - centre;
    const float sector = glm::two_pi<float>() / static_cast<float>(sides);
    // Angle from straight up (y grows downwards in a bitmap), folded into one sector.
    const float angle = std::atan2(p.x, -p.y);
    // The two added turns keep fmod's argument positive, so the result lies within half a sector
    // of the nearest side's middle. `radius` reaches the corners: four sides at radius 26 put each
    // side about 18.4 pixels from the centre.
    const float local = std::fmod(angle + sector * 0.5f + glm::two_pi<float>() * 2.0f, sector) - sector * 0.5f;
    const float apothem = radius * std::cos(sector * 0.5f);
    return glm::length(p) * std::cos(local) - apothem;
}

float Noise(glm::vec2 point, float cell, int seed, int period) {
    const glm::vec2 scaled = point / cell;
    const glm::vec2 base = glm::floor(scaled);
    const glm::vec2 f = scaled - base;
    const glm::vec2 smooth = f * f * (3.0f - 2.0f * f);
    // The second remainder brings negative cells into range: with period 8, cell -1 becomes 7 and
    // cell 8 becomes 0, so opposite edges share corner values. For a seamless tile, its size must
    // be a multiple of `cell` * `period` pixels.
    const auto wrap = [period](int i) { return period > 0 ? ((i % period) + period) % period : i; };
    const int x = static_cast<int>(base.x);
    const int y = static_cast<int>(base.y);
    const auto at = [&](int dx, int dy) { return Hash(wrap(x + dx), wrap(y + dy), seed); };
    const float top = glm::mix(at(0, 0), at(1, 0), smooth.x);
    const float bottom = glm::mix(at(0, 1), at(1, 1), smooth.x);
    return glm::mix(top, bottom, smooth.y);
}

glm::vec4 Rgb(int hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

} // namespace assets

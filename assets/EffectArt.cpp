/*
 * Paints a glow and gold coins with the distance helpers of Paint.h. The glow sets alpha pixel by
 * pixel, while the coins are stacks of filled shapes in which each later shape covers the earlier
 * ones. MakeCoinPile calls PaintGoldCoin once per coin, so the order of its places decides which
 * coin lies on top.
 */
#include "assets/EffectArt.h"

#include "assets/Paint.h"

#include <array>

namespace assets {

using engine::Bitmap;
using glm::vec2;

Bitmap MakeSpark() {
    constexpr int kSize = 64;
    Bitmap spark(kSize, kSize);
    const vec2 centre(kSize / 2.0f);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fromCentre = glm::length(vec2(x + 0.5f, y + 0.5f) - centre) / (kSize / 2.0f);
            const float glow = std::clamp(1.0f - fromCentre, 0.0f, 1.0f);
            // Squared, so the core reads hot and the rim melts into what lies behind.
            Blend(spark, x, y, Rgb(0xFFFFFF), glow * glow);
        }
    }
    return spark;
}

// Inner measures scale with `unit`, which is 1 at radius 58; at radius 26 the ring sits 44 * 26 /
// 58, about 19.7 pixels, from the centre. The dark disc goes first and slightly lower, so only its
// bottom edge stays visible.
void PaintGoldCoin(Bitmap& bitmap, vec2 centre, float radius) {
    const float unit = radius / 58.0f;
    FillShape(bitmap, Rgb(0x9A6A12), [&](vec2 p) { return CircleDistance(p, centre + vec2(0, 3 * unit), radius); });
    FillShape(bitmap, Rgb(0xF2B632), [&](vec2 p) { return CircleDistance(p, centre, radius); });
    FillShape(bitmap, Rgb(0xD6961E), [&](vec2 p) { return std::abs(CircleDistance(p, centre, 44 * unit)) - 3 * unit; });
    FillShape(bitmap, Rgb(0xFFE07A), [&](vec2 p) { return PolygonDistance(p, centre, 26 * unit, 4); });
    FillShape(bitmap, Rgb(0xFFFFFF, 0.55f), [&](vec2 p) { return CircleDistance(p, centre + vec2(-24, -26) * unit, 9 * unit); });
}

Bitmap MakeCoinPile(int coins) {
    Bitmap pile(128, 128);
    // Back to front: the heap's lower coins first, the top one last.
    static constexpr std::array<vec2, 5> kPlaces{vec2(40, 84), vec2(88, 84), vec2(64, 70), vec2(44, 50), vec2(80, 46)};
    // Zero or a negative count still gives one coin, and 9 gives five.
    const int count = std::clamp(coins, 1, static_cast<int>(kPlaces.size()));
    const float radius = count == 1 ? 58.0f : 26.0f;
    for (int coin = 0; coin < count; ++coin) {
        PaintGoldCoin(pile, count == 1 ? vec2(64, 64) : kPlaces[static_cast<std::size_t>(coin)], radius);
    }
    return pile;
}

} // namespace assets

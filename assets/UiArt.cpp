#include "assets/UiArt.h"

#include "assets/Paint.h"

namespace assets {

using engine::Bitmap;
using glm::vec2;

Bitmap MakeHealthBar() {
    Bitmap bar(256, 32);
    const vec2 centre(128.0f, 16.0f);
    FillShape(bar, Rgb(0xFFFFFF), [&](vec2 p) { return RoundedBoxDistance(p, centre, {126.0f, 14.0f}, 10.0f); });
    // A soft band of shade along the bottom gives the bar some depth under any tint.
    FillShape(bar, Rgb(0x000000, 0.18f),
              [&](vec2 p) { return std::max(RoundedBoxDistance(p, centre, {126.0f, 14.0f}, 10.0f), 21.0f - p.y); });
    FillShape(bar, Rgb(0xFFFFFF, 0.35f), [&](vec2 p) { return RoundedBoxDistance(p, {128.0f, 8.0f}, {116.0f, 3.0f}, 3.0f); });
    return bar;
}

Bitmap MakeGoldIcon() {
    Bitmap icon(128, 128);
    const vec2 centre(64.0f, 64.0f);
    FillShape(icon, Rgb(0x9A6A12), [&](vec2 p) { return CircleDistance(p, centre + vec2(0, 3), 58.0f); });
    FillShape(icon, Rgb(0xF2B632), [&](vec2 p) { return CircleDistance(p, centre, 58.0f); });
    FillShape(icon, Rgb(0xD6961E), [&](vec2 p) { return std::abs(CircleDistance(p, centre, 44.0f)) - 3.0f; });
    FillShape(icon, Rgb(0xFFE07A), [&](vec2 p) { return PolygonDistance(p, centre, 26.0f, 4); });
    FillShape(icon, Rgb(0xFFFFFF, 0.55f), [&](vec2 p) { return CircleDistance(p, centre + vec2(-24, -26), 9.0f); });
    return icon;
}

Bitmap MakePremiumIcon() {
    Bitmap icon(128, 128);
    const vec2 centre(64.0f, 64.0f);
    FillShape(icon, Rgb(0x3A1F73), [&](vec2 p) { return PolygonDistance(p, centre + vec2(0, 3), 60.0f, 6); });
    FillShape(icon, Rgb(0x8C5BFF), [&](vec2 p) { return PolygonDistance(p, centre, 60.0f, 6); });
    FillShape(icon, Rgb(0xB894FF), [&](vec2 p) { return PolygonDistance(p, centre, 38.0f, 6); });
    // The upper facet catches the light.
    FillShape(icon, Rgb(0xE6DAFF),
              [&](vec2 p) { return std::max(PolygonDistance(p, centre, 38.0f, 6), p.y - centre.y + 6.0f); });
    FillShape(icon, Rgb(0xFFFFFF, 0.7f), [&](vec2 p) { return CircleDistance(p, centre + vec2(-18, -20), 6.0f); });
    return icon;
}

Bitmap MakeLogo() {
    Bitmap logo(512, 512);
    const vec2 centre(256.0f, 256.0f);
    // The shield: a box above, rounding into a point below.
    const auto shield = [&](vec2 p, float grow) {
        const float upper = RoundedBoxDistance(p, centre + vec2(0, -40), vec2(190, 170) + grow, 40.0f);
        const float lower = CircleDistance(p, centre + vec2(0, 10), 200.0f + grow);
        return p.y < centre.y ? upper : std::max(lower, std::abs(p.x - centre.x) - 190.0f - grow);
    };
    FillShape(logo, Rgb(0x1B2333), [&](vec2 p) { return shield(p, 14.0f); });
    FillShape(logo, Rgb(0x2F6FB2), [&](vec2 p) { return shield(p, 0.0f); });
    FillShape(logo, Rgb(0x3F8AD8), [&](vec2 p) { return std::max(shield(p, -22.0f), p.y - 250.0f); });
    // The bridge: a deck with an arch cut out beneath it.
    const auto deck = [&](vec2 p) {
        const float slab = RoundedBoxDistance(p, {256, 300}, {170, 34}, 6.0f);
        return std::max(slab, -CircleDistance(p, {256, 400}, 110.0f));
    };
    FillShape(logo, Rgb(0x8A5A2B), deck);
    FillShape(logo, Rgb(0xB77B3D), [&](vec2 p) { return std::max(deck(p), 296.0f - p.y); });
    // Two towers standing on the deck, with battlements.
    for (const float x : {150.0f, 362.0f}) {
        const auto tower = [&, x](vec2 p) {
            const float body = RoundedBoxDistance(p, {x, 200}, {38, 70}, 4.0f);
            const float notch = RoundedBoxDistance(p, {x, 128}, {10, 14}, 2.0f);
            return std::max(body, -notch);
        };
        FillShape(logo, Rgb(0xD9DEE8), tower);
        FillShape(logo, Rgb(0x1B2333), [&, x](vec2 p) { return RoundedBoxDistance(p, {x, 205}, {9, 18}, 8.0f); });
    }
    FillShape(logo, Rgb(0xFFD45A), [&](vec2 p) { return PolygonDistance(p, {256, 150}, 34.0f, 5); });
    return logo;
}

Bitmap MakeLoadingWheel() {
    Bitmap wheel(128, 128);
    const vec2 centre(64.0f, 64.0f);
    FillShape(wheel, Rgb(0xFFFFFF), [&](vec2 p) { return std::abs(CircleDistance(p, centre, 50.0f)) - 9.0f; });
    FillShape(wheel, Rgb(0x000000, 0.15f), [&](vec2 p) { return std::abs(CircleDistance(p, centre, 45.0f)) - 3.0f; });
    return wheel;
}

} // namespace assets

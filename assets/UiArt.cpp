/*
 * Paints the interface's pictures in code, in two ways. Most are layers of signed distance shapes
 * passed to FillShape, where later layers cover earlier ones, a maximum with a negated distance
 * cuts a hole, and translucent layers add shade or gloss. The two backdrops instead compute a
 * colour for each pixel and write it directly. The two bar pictures share PaintBar, so their
 * shapes stay identical; otherwise the functions are independent and each returns a bitmap of its
 * own.
 */
#include "assets/UiArt.h"

#include "assets/EffectArt.h"
#include "assets/Paint.h"

#include <algorithm>
#include <cmath>

namespace assets {

using engine::Bitmap;
using glm::vec2;

namespace {

constexpr int kBarWidth = 256;
constexpr int kBarHeight = 32;

// The bar of MakeHealthBar at the left edge of `bitmap`.
void PaintBar(Bitmap& bitmap) {
    // Measured from the constants and not from the bitmap, so in the double-width picture of
    // MakeBarFill the bar still ends at x = 254 and the right half stays untouched.
    const vec2 centre(kBarWidth / 2.0f, kBarHeight / 2.0f);
    const auto shape = [&](vec2 p) { return RoundedBoxDistance(p, centre, {126.0f, 14.0f}, 10.0f); };
    FillShape(bitmap, Rgb(0xFFFFFF), shape);
    // A soft band of shade along the bottom gives the bar some depth under any tint.
    FillShape(bitmap, Rgb(0x000000, 0.18f), [&](vec2 p) { return std::max(shape(p), 21.0f - p.y); });
    // The gloss lies at y 5 to 11 and stops 10 pixels short of the bar's ends, clear of the
    // rounded corners.
    FillShape(bitmap, Rgb(0xFFFFFF, 0.35f), [&](vec2 p) { return RoundedBoxDistance(p, {centre.x, 8.0f}, {116.0f, 3.0f}, 3.0f); });
}

} // namespace

Bitmap MakeHealthBar() {
    Bitmap bar(kBarWidth, kBarHeight);
    PaintBar(bar);
    return bar;
}

Bitmap MakeBarFill() {
    Bitmap fill(2 * kBarWidth, kBarHeight);
    PaintBar(fill);
    return fill;
}

Bitmap MakeButton() {
    Bitmap button(384, 128);
    // A positive lift moves the shape up, a negative one down: -6 puts the lip at y 12 to 120
    // while the face covers 6 to 114, so 6 pixels show below it.
    const auto body = [](vec2 p, float lift) { return RoundedBoxDistance(p, {192.0f, 60.0f - lift}, {186.0f, 54.0f}, 36.0f); };
    // The lip: the same shape a little lower and darker, so the button stands off the screen.
    FillShape(button, Rgb(0x9A9A9A), [&](vec2 p) { return body(p, -6.0f); });
    FillShape(button, Rgb(0xFFFFFF), [&](vec2 p) { return body(p, 0.0f); });
    FillShape(button, Rgb(0xFFFFFF, 0.4f), [&](vec2 p) { return RoundedBoxDistance(p, {192.0f, 26.0f}, {160.0f, 12.0f}, 12.0f); });
    return button;
}

Bitmap MakeStripSegment(int color) {
    Bitmap segment(64, 16);
    // The box leaves one clear pixel at either side and two above and below, which keeps segments
    // laid end to end visibly apart.
    FillShape(segment, Rgb(color), [](vec2 p) { return RoundedBoxDistance(p, {32.0f, 8.0f}, {31.0f, 6.0f}, 5.0f); });
    return segment;
}

Bitmap MakeBossBadge() {
    Bitmap badge(96, 96);
    FillShape(badge, Rgb(0x5A0C10), [](vec2 p) { return CircleDistance(p, {48.0f, 48.0f}, 46.0f); });
    FillShape(badge, Rgb(0xC62828), [](vec2 p) { return CircleDistance(p, {48.0f, 48.0f}, 40.0f); });
    return badge;
}

Bitmap MakeToastPanel() {
    Bitmap panel(256, 64);
    FillShape(panel, Rgb(0x11151F, 0.92f), [](vec2 p) { return RoundedBoxDistance(p, {128.0f, 32.0f}, {126.0f, 30.0f}, 18.0f); });
    return panel;
}

Bitmap MakeLoseBackground() {
    Bitmap backdrop(108, 192);
    const vec2 centre(54.0f, 96.0f);
    for (int y = 0; y < backdrop.Height(); ++y) {
        for (int x = 0; x < backdrop.Width(); ++x) {
            // Dividing by the centre scales both axes to -1 to 1, so the gradient is an ellipse
            // that fits the tall picture. The middle of a side has length 1 and gets 1 / 1.4,
            // about 0.71, of the edge colour; a corner, at 1.41, is clamped to all of it.
            const vec2 fromCentre = (vec2(x + 0.5f, y + 0.5f) - centre) / centre;
            const float edge = std::clamp(glm::length(fromCentre) / 1.4f, 0.0f, 1.0f);
            const glm::vec4 color = glm::mix(Rgb(0x2A0A0E, 0.78f), Rgb(0x080203, 0.94f), edge);
            // Rounded first, because the conversion to bytes would drop the fraction.
            backdrop.At(x, y) = glm::u8vec4(glm::round(color * 255.0f));
        }
    }
    return backdrop;
}

Bitmap MakeWrench(int badge) {
    Bitmap icon(128, 128);
    const vec2 centre(64.0f, 64.0f);
    FillShape(icon, Rgb(0x1A1A1A), [&](vec2 p) { return CircleDistance(p, centre, 50.0f); });
    FillShape(icon, Rgb(badge), [&](vec2 p) { return CircleDistance(p, centre, 45.0f); });
    // The handle runs from lower left to upper right; the jaw is a ring with a notch.
    FillShape(icon, Rgb(0xFFFFFF), [&](vec2 p) { return SegmentDistance(p, {42, 86}, {76, 52}, 8.0f); });
    // The notch, x 85 to 99 and y 29 to 43, opens the jaw at its upper right. It is subtracted
    // from the jaw alone, so the handle filled before keeps its shape.
    FillShape(icon, Rgb(0xFFFFFF), [&](vec2 p) {
        const float jaw = CircleDistance(p, {82, 46}, 17.0f);
        const float notch = RoundedBoxDistance(p, {92, 36}, {7, 7}, 2.0f);
        return std::max(jaw, -notch);
    });
    return icon;
}

Bitmap MakeGoldIcon() {
    Bitmap icon(128, 128);
    PaintGoldCoin(icon, vec2(64.0f, 64.0f), 58.0f);
    return icon;
}

Bitmap MakePremiumIcon() {
    Bitmap icon(128, 128);
    const vec2 centre(64.0f, 64.0f);
    // The same hexagon 3 pixels lower, so a dark edge shows beneath the bright one.
    FillShape(icon, Rgb(0x3A1F73), [&](vec2 p) { return PolygonDistance(p, centre + vec2(0, 3), 60.0f, 6); });
    FillShape(icon, Rgb(0x8C5BFF), [&](vec2 p) { return PolygonDistance(p, centre, 60.0f, 6); });
    // This inner hexagon is filled whole here; the next fill repeats it in a lighter colour for y
    // below 58 only.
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
        // `grow` widens both half sizes, so one shape serves for the outline (14), the shield (0)
        // and the inset panel (-22).
        const float upper = RoundedBoxDistance(p, centre + vec2(0, -40), vec2(190, 170) + grow, 40.0f);
        const float lower = CircleDistance(p, centre + vec2(0, 10), 200.0f + grow);
        // The halves must meet at y = 256. There the circle is almost 200 wide to each side, so
        // clipping it to 190 gives the same straight flanks as the box above.
        return p.y < centre.y ? upper : std::max(lower, std::abs(p.x - centre.x) - 190.0f - grow);
    };
    FillShape(logo, Rgb(0x1B2333), [&](vec2 p) { return shield(p, 14.0f); });
    FillShape(logo, Rgb(0x2F6FB2), [&](vec2 p) { return shield(p, 0.0f); });
    FillShape(logo, Rgb(0x3F8AD8), [&](vec2 p) { return std::max(shield(p, -22.0f), p.y - 250.0f); });
    // The bridge: a deck with an arch cut out beneath it.
    const auto deck = [&](vec2 p) {
        // The slab spans y 266 to 334 and the arch's circle tops out at 290, which leaves 24
        // pixels of deck over the crown.
        const float slab = RoundedBoxDistance(p, {256, 300}, {170, 34}, 6.0f);
        return std::max(slab, -CircleDistance(p, {256, 400}, 110.0f));
    };
    FillShape(logo, Rgb(0x8A5A2B), deck);
    FillShape(logo, Rgb(0xB77B3D), [&](vec2 p) { return std::max(deck(p), 296.0f - p.y); });
    // Two towers standing on the deck, with battlements.
    for (const float x : {150.0f, 362.0f}) {
        // The body ends at y = 270, 4 pixels into the deck, so no gap shows. The notch reaches
        // down to 142 from the top at 130 and leaves two merlons, each 28 pixels wide.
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

Bitmap MakeLoadingBackdrop() {
    Bitmap backdrop(108, 192);
    const vec2 glow(54.0f, 70.0f);
    for (int y = 0; y < backdrop.Height(); ++y) {
        for (int x = 0; x < backdrop.Width(); ++x) {
            // Night blue, deepening downwards, with a soft light behind the emblem.
            const float depth = (y + 0.5f) / static_cast<float>(backdrop.Height());
            // The light reaches zero 70 pixels from its centre. Squaring it below softens that
            // limit: at 35 pixels it is 0.5 and mixes in 0.25 * 0.7, about 0.18.
            const float light = std::clamp(1.0f - glm::length(vec2(x + 0.5f, y + 0.5f) - glow) / 70.0f, 0.0f, 1.0f);
            const glm::vec4 sky = glm::mix(Rgb(0x23416B), Rgb(0x0E1626), depth);
            const glm::vec4 color = glm::mix(sky, Rgb(0x3C6FA8), light * light * 0.7f);
            backdrop.At(x, y) = glm::u8vec4(glm::round(color * 255.0f));
        }
    }
    return backdrop;
}

Bitmap MakeLoadingWheel() {
    Bitmap wheel(128, 128);
    const vec2 centre(64.0f, 64.0f);
    FillShape(wheel, Rgb(0xFFFFFF), [&](vec2 p) { return std::abs(CircleDistance(p, centre, 50.0f)) - 9.0f; });
    // The ring has radii 41 to 59; this faint shade covers 42 to 48, along its inner side.
    FillShape(wheel, Rgb(0x000000, 0.15f), [&](vec2 p) { return std::abs(CircleDistance(p, centre, 45.0f)) - 3.0f; });
    return wheel;
}

Bitmap MakeGear() {
    Bitmap gear(128, 128);
    const vec2 centre(64.0f, 64.0f);
    constexpr int kTeeth = 8;
    // A ring with eight square teeth and a hole in the middle, white so a tint colours it.
    const auto shape = [&](vec2 p) {
        // Starts larger than any distance in the picture, so the first tooth always replaces it.
        float teeth = 1e9f;
        for (int tooth = 0; tooth < kTeeth; ++tooth) {
            const float angle = 6.2831853f * tooth / kTeeth;
            const vec2 direction(std::cos(angle), std::sin(angle));
            // Each tooth starts at radius 30, well inside the disc of 38, so it joins without a
            // gap, and reaches 60 with its half width of 10.
            teeth = std::min(teeth, SegmentDistance(p, centre + direction * 30.0f, centre + direction * 50.0f, 10.0f));
        }
        const float body = std::min(CircleDistance(p, centre, 38.0f), teeth);
        // The hole is cut from the joined shape, so it would also cut through anything of the
        // teeth that reached it.
        return std::max(body, -CircleDistance(p, centre, 15.0f));
    };
    FillShape(gear, Rgb(0xFFFFFF), shape);
    return gear;
}

} // namespace assets

/*
 * Draws the shop's icons as stacks of flat shapes on a 128 by 128 picture, each shape given as a
 * signed distance that is negative inside. Later fills cover earlier ones, so the order of the
 * FillShape calls is the order of the layers and outlines come first. The larger of two distances
 * keeps their overlap, the smaller joins them, and y grows downwards. The functions share no state
 * and each returns a new bitmap.
 */
#include "assets/ShopArt.h"

#include "assets/Paint.h"

namespace assets {

using engine::Bitmap;
using glm::vec2;

Bitmap MakePadlock() {
    Bitmap icon(128, 128);
    // The shackle: a ring whose lower half the body covers.
    FillShape(icon, Rgb(0xC9CED8), [](vec2 p) {
        // The absolute value turns the circle into a band with radii 19 to 33; the second term
        // cuts it off below y = 60, where the plate drawn next (y 48 to 64) hides the cut.
        return std::max(std::abs(CircleDistance(p, {64, 50}, 26.0f)) - 7.0f, p.y - 60.0f);
    });
    FillShape(icon, Rgb(0xC9CED8), [](vec2 p) { return RoundedBoxDistance(p, {64, 56}, {33, 8}, 2.0f); });
    // This darker box spans y 54 to 118 and the bright one over it 56 to 112, so the rim is 2
    // pixels thick above and 6 below.
    FillShape(icon, Rgb(0x8A6A1E), [](vec2 p) { return RoundedBoxDistance(p, {64, 86}, {42, 32}, 8.0f); });
    FillShape(icon, Rgb(0xE8B425), [](vec2 p) { return RoundedBoxDistance(p, {64, 84}, {38, 28}, 7.0f); });
    FillShape(icon, Rgb(0x3A2A08), [](vec2 p) {
        return std::min(CircleDistance(p, {64, 78}, 8.0f), RoundedBoxDistance(p, {64, 92}, {3, 10}, 2.0f));
    });
    return icon;
}

// Any page other than 0, 1 or 2, negative ones included, gets the tesla picture.
Bitmap MakeTowerIcon(int page) {
    Bitmap icon(128, 128);
    // Every tower stands on the same stone base.
    FillShape(icon, Rgb(0x2B2F3A), [](vec2 p) { return RoundedBoxDistance(p, {64, 106}, {46, 12}, 5.0f); });
    FillShape(icon, Rgb(0x6B7385), [](vec2 p) { return RoundedBoxDistance(p, {64, 103}, {42, 9}, 4.0f); });
    switch (page) {
    case 0: // wall: a block of bricks
        FillShape(icon, Rgb(0x7A4A2A), [](vec2 p) { return RoundedBoxDistance(p, {64, 66}, {44, 28}, 4.0f); });
        for (int row = 0; row < 3; ++row) {
            const float y = 48.0f + 18.0f * row;
            const float shift = row % 2 == 0 ? 0.0f : 14.0f;
            for (int brick = 0; brick < 3; ++brick) {
                // Even rows have bricks centred at x = 36, 64 and 92, the odd row at 50, 78 and
                // 106.
                const float x = 36.0f + shift + 28.0f * brick;
                // The last brick of the shifted row would span 94 to 118; the second distance
                // trims it at 106, inside the block's edge at 108.
                FillShape(icon, Rgb(0xC0703A),
                          [&](vec2 p) { return std::max(RoundedBoxDistance(p, {x, y}, {12, 7}, 2.0f), std::abs(p.x - 64.0f) - 42.0f); });
            }
        }
        break;
    case 1: // turret: a dome with a long barrel
        FillShape(icon, Rgb(0x9AA4B5), [](vec2 p) { return SegmentDistance(p, {64, 60}, {110, 34}, 7.0f); });
        // Drawn after the barrel to hide its inner end, and cut flat at y = 94, where the base
        // begins.
        FillShape(icon, Rgb(0x3F8AD8), [](vec2 p) { return std::max(CircleDistance(p, {64, 80}, 34.0f), p.y - 94.0f); });
        FillShape(icon, Rgb(0x8CC4FF), [](vec2 p) { return CircleDistance(p, {52, 66}, 8.0f); });
        break;
    case 2: // mortar: a squat tube pointing up
        FillShape(icon, Rgb(0x4A5A3A), [](vec2 p) { return RoundedBoxDistance(p, {64, 84}, {36, 12}, 5.0f); });
        FillShape(icon, Rgb(0x7C9A52), [](vec2 p) { return SegmentDistance(p, {60, 78}, {78, 36}, 18.0f); });
        FillShape(icon, Rgb(0x1A1F14), [](vec2 p) { return CircleDistance(p, {78, 36}, 11.0f); });
        break;
    default: // tesla: a coil crowned by a glowing ball
        FillShape(icon, Rgb(0x5A4A8A), [](vec2 p) { return RoundedBoxDistance(p, {64, 72}, {14, 24}, 4.0f); });
        for (int ring = 0; ring < 4; ++ring) {
            const float y = 54.0f + 11.0f * ring;
            FillShape(icon, Rgb(0xD89A3A), [&](vec2 p) { return RoundedBoxDistance(p, {64, y}, {20, 3}, 2.0f); });
        }
        FillShape(icon, Rgb(0x8CF0FF), [](vec2 p) { return CircleDistance(p, {64, 30}, 16.0f); });
        FillShape(icon, Rgb(0xFFFFFF, 0.8f), [](vec2 p) { return CircleDistance(p, {59, 25}, 5.0f); });
        break;
    }
    return icon;
}

Bitmap MakeCrateIcon() {
    Bitmap icon(128, 128);
    FillShape(icon, Rgb(0x5A3A1A), [](vec2 p) { return RoundedBoxDistance(p, {64, 64}, {54, 54}, 6.0f); });
    FillShape(icon, Rgb(0xB07A3E), [](vec2 p) { return RoundedBoxDistance(p, {64, 64}, {48, 48}, 4.0f); });
    FillShape(icon, Rgb(0x8A5A28), [](vec2 p) {
        return std::min(SegmentDistance(p, {20, 20}, {108, 108}, 7.0f), SegmentDistance(p, {20, 108}, {108, 20}, 7.0f));
    });
    FillShape(icon, Rgb(0x6A4420), [](vec2 p) { return std::abs(p.y - 64.0f) - 5.0f; });
    return icon;
}

} // namespace assets

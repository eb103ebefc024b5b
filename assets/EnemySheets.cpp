/*
 * Builds a creature's sprite sheet from a small table of looks and a few distance shapes.
 * MakeEnemySheet picks the look, has DrawFrame paint each frame into a bitmap of its own, and
 * copies that into the sheet, walking row first. Within a frame one sine of the phase drives all
 * movement, and the painting order decides what hides what: legs and horns go under the body, eyes
 * and claw over it.
 */
#include "assets/EnemySheets.h"

#include "assets/Paint.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <string>

namespace assets {
namespace {

using glm::vec2;

// Both colours are 0xRRGGBB without alpha, as Rgb takes them. The belly colour also paints the
// claw.
struct Look {
    int body;
    int belly;
    int horns; // 0, 1 or 2
    float size; // body radius in pixels
};

constexpr std::array<Look, 8> kLooks = {{
    {0x5FA83A, 0xA9D67A, 0, 17.0f},
    {0xC2492F, 0xF09A6E, 2, 18.0f},
    {0x3C6FC4, 0x8FB6F0, 1, 19.0f},
    {0x8E4BB8, 0xC9A0E6, 2, 20.0f},
    {0x6E6A62, 0xB5B0A4, 1, 22.0f},
    {0xD19A1E, 0xF5D77A, 2, 24.0f},
    {0x34312E, 0xE0682A, 0, 21.0f},
    {0x8A1F33, 0xE8B04A, 2, 25.0f},
}};

// One creature at `phase` (0..1) of its cycle, drawn into a frame-sized picture so that each
// shape only visits the pixels of its own frame.
engine::Bitmap DrawFrame(const Look& look, float phase, bool attacking) {
    engine::Bitmap sheet(kEnemyFramePixels, kEnemyFramePixels);
    const vec2 origin(0.0f);
    // Runs 0, 1, 0, -1 at phases 0, 0.25, 0.5 and 0.75. Walking, its absolute value lifts the body
    // twice per cycle (y grows downwards, so the bob is negative); attacking, only the positive
    // half pushes the body forward, furthest at phase 0.25.
    const float swing = std::sin(phase * glm::two_pi<float>());
    const float bob = attacking ? 0.0f : std::abs(swing) * -3.0f;
    // Attacking, the body lunges forward (to the right) at the middle of the cycle.
    const float lunge = attacking ? std::max(swing, 0.0f) * 7.0f : 0.0f;
    const vec2 centre = origin + vec2(32.0f + lunge, 34.0f + bob);
    const glm::vec4 outline = Rgb(0x1A1A1A);

    const float stride = attacking ? 2.0f : swing * 7.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const vec2 hip = centre + vec2(side * look.size * 0.45f, look.size * 0.6f);
        // Feet are placed from the frame and not from `centre`, so they stay on the ground line
        // while the body bobs or lunges and the legs stretch between. Both strides are mirrored:
        // with size 17 each foot moves between 0.65 and 14.65 pixels from the middle, so the feet
        // never cross.
        const vec2 foot = origin + vec2(32.0f + side * look.size * 0.45f + side * stride, 60.0f);
        FillShape(sheet, outline, [&](vec2 p) { return SegmentDistance(p, hip, foot, 4.5f); });
        FillShape(sheet, Rgb(look.body), [&](vec2 p) { return SegmentDistance(p, hip, foot, 3.0f); });
    }
    for (int h = 0; h < look.horns; ++h) {
        const float side = look.horns == 1 ? 0.0f : (h == 0 ? -1.0f : 1.0f);
        // The root lies about 0.94 body radii from the centre with two horns and 0.8 with one, so
        // the body painted later covers it and no gap shows.
        const vec2 root = centre + vec2(side * look.size * 0.5f, -look.size * 0.8f);
        const vec2 tip = root + vec2(side * 5.0f, -11.0f);
        FillShape(sheet, Rgb(0xF2EEDC), [&](vec2 p) { return SegmentDistance(p, root, tip, 3.0f); });
    }
    // Two pixels wider than the body painted next, which leaves a dark rim of that width.
    FillShape(sheet, outline, [&](vec2 p) { return CircleDistance(p, centre, look.size + 2.0f); });
    FillShape(sheet, Rgb(look.body), [&](vec2 p) { return CircleDistance(p, centre, look.size); });
    FillShape(sheet, Rgb(look.belly), [&](vec2 p) { return CircleDistance(p, centre + vec2(0, look.size * 0.35f), look.size * 0.55f); });
    // Eyes look ahead; attacking they narrow.
    const float eyeHeight = attacking ? 2.0f : 4.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const vec2 eye = centre + vec2(4.0f + side * look.size * 0.32f, -look.size * 0.3f);
        FillShape(sheet, Rgb(0xFFFFFF), [&](vec2 p) { return RoundedBoxDistance(p, eye, {4.0f, eyeHeight + 1.0f}, 3.0f); });
        FillShape(sheet, outline, [&](vec2 p) { return CircleDistance(p, eye + vec2(1.5f, 0), 2.0f); });
    }
    if (attacking) {
        // A claw swung forward at the height of the lunge.
        const vec2 shoulder = centre + vec2(look.size * 0.6f, 0.0f);
        // Relative to the shoulder the claw is at (6, -16) when swing is -1, (6, -6) at 0 and (14,
        // 4) at 1: it is raised, then sweeps down and forward.
        const vec2 claw = shoulder + vec2(6.0f + 8.0f * std::max(swing, 0.0f), -6.0f + 10.0f * swing);
        FillShape(sheet, outline, [&](vec2 p) { return SegmentDistance(p, shoulder, claw, 4.5f); });
        FillShape(sheet, Rgb(look.belly), [&](vec2 p) { return SegmentDistance(p, shoulder, claw, 3.0f); });
    }
    return sheet;
}

} // namespace

engine::Bitmap MakeEnemySheet(int sheetIndex, int frames) {
    if (frames < 1) {
        throw engine::RenderError("an enemy sprite sheet needs at least one frame, got " + std::to_string(frames));
    }
    // Indices past the table reuse its looks, so sheet 8 looks like sheet 0; the sign is dropped
    // before the remainder to keep the subscript in range.
    const Look& look = kLooks[static_cast<std::size_t>(std::abs(sheetIndex)) % kLooks.size()];
    engine::Bitmap sheet(frames * kEnemyFramePixels, 2 * kEnemyFramePixels);
    for (int row = 0; row < 2; ++row) {
        for (int frame = 0; frame < frames; ++frame) {
            // Dividing by `frames` keeps the phase below 1, because phase 1 would repeat the first
            // frame when the cycle loops. Four frames get phases 0, 0.25, 0.5 and 0.75.
            const engine::Bitmap cell = DrawFrame(look, static_cast<float>(frame) / static_cast<float>(frames), row == 1);
            for (int y = 0; y < kEnemyFramePixels; ++y) {
                for (int x = 0; x < kEnemyFramePixels; ++x) {
                    sheet.At(frame * kEnemyFramePixels + x, row * kEnemyFramePixels + y) = cell.At(x, y);
                }
            }
        }
    }
    return sheet;
}

} // namespace assets

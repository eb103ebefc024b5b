/*
 * Paints a white rounded box whose opacity falls smoothly to nothing at its edge.
 */
#include "assets/TutorialArt.h"

#include "assets/Paint.h"

namespace assets {

engine::Bitmap MakeCutOut() {
    constexpr int kSide = 128;
    constexpr float kFade = 14.0f;
    engine::Bitmap cutOut(kSide, kSide);
    const glm::vec2 centre(kSide / 2.0f);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The half size of 63 leaves a clear pixel all round.
            const float distance = RoundedBoxDistance(glm::vec2(x + 0.5f, y + 0.5f), centre, centre - 1.0f, 30.0f);
            // Opaque from kFade pixels inside the edge, clear at the edge.
            const float coverage = std::clamp(-distance / kFade, 0.0f, 1.0f);
            // Pixels at or beyond the edge are never blended; 7 pixels inside, coverage is 0.5.
            if (coverage > 0.0f) {
                Blend(cutOut, x, y, Rgb(0xFFFFFF), coverage * coverage * (3.0f - 2.0f * coverage));
            }
        }
    }
    return cutOut;
}

} // namespace assets

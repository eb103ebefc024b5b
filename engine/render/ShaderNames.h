#pragma once

namespace engine {

// The shaders a material can name. Every one multiplies the material's texture (white when it
// has none) by its colour; per-draw and per-instance "_Color" values replace the colour.
struct ShaderNames {
    // Flat colour and texture, no light.
    static constexpr const char* kUnlit = "Unlit";
    // Lit by the one sun of the battlefield and a soft ambient light.
    static constexpr const char* kLit = "Lit";
    // Unlit, showing the window "_MainTex_UV" (scale x, y, offset z, w) of a sprite sheet, and
    // cutting out transparent pixels so sprites need no sorting.
    static constexpr const char* kSpriteSheet = "SpriteSheet";
};

} // namespace engine

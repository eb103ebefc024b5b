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
    // The bar over an enemy: like kSpriteSheet, but "_MainTex_UV" windows the texture across
    // only (scale x, y, offset z), and its w lifts the quad that far, in world units, along the
    // quad's up, so one bar quad serves every kind at the height of its own sprite.
    static constexpr const char* kHealthBar = "HealthBar";
    // Unlit and blended over the scene without writing depth, so soft sprites that overlap (sparks,
    // smoke, flying coins) never cut square holes in each other; drawn behind what stands in front.
    static constexpr const char* kParticle = "Particle";
};

// The named values every scene shader reads, from a draw's property block or its material's.
struct ShaderProperties {
    // Scale x, y and offset z, w of the texture coordinates: a sprite sheet's frame, or how often
    // a surface texture repeats across a face; kHealthBar reads w as its lift. (1, 1, 0, 0) when
    // not set.
    static constexpr const char* kTextureWindow = "_MainTex_UV";
    // Replaces the material's colour.
    static constexpr const char* kColor = "_Color";
};

} // namespace engine

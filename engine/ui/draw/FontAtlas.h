#pragma once
#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One character's picture in the atlas, measured in pixels of the baked size with y up from the
// baseline, and where it lies in the atlas (texture coordinates with v = 0 at the bottom).
struct Glyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float advance = 0;
};

// A TrueType font rasterised once at kBakedPixelSize into one white picture whose alpha is the
// coverage, so that text goes through the same shader as sprites. Labels of other sizes scale
// the baked glyphs: sizes on a phone stay close enough to the baked one to keep them crisp.
// Holds printable ASCII and Latin-1; other characters show as '?'.
class FontAtlas {
public:
    static constexpr float kBakedPixelSize = 64.0f;
    static constexpr char32_t kFirst = 32;
    static constexpr char32_t kLast = 255;

    // Throws FontError when the file cannot be read or is not a font.
    explicit FontAtlas(const std::filesystem::path& fontFile);

    // The glyph for a character, '?' for one the atlas lacks.
    const Glyph& Find(char32_t character) const;
    // Distance between baselines, above the baseline and below it (negative), at the baked size.
    float LineHeight() const { return m_ascent - m_descent + m_lineGap; }
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }
    const Bitmap& Picture() const { return m_picture; }

private:
    std::vector<Glyph> m_glyphs;
    float m_ascent = 0;
    float m_descent = 0;
    float m_lineGap = 0;
    Bitmap m_picture;
};

} // namespace engine

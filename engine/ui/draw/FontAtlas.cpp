#include "engine/ui/draw/FontAtlas.h"

#include "engine/core/Files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>


namespace engine {
namespace {

constexpr int kAtlasSize = 1024;

std::vector<unsigned char> ReadFontFile(const std::filesystem::path& file) {
    const auto contents = ReadWholeFile(file);
    if (!contents) {
        throw FontError("cannot read the font file " + file.string());
    }
    return std::vector<unsigned char>(contents->begin(), contents->end());
}

} // namespace

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) : m_picture(kAtlasSize, kAtlasSize, {255, 255, 255, 0}) {
    const std::vector<unsigned char> data = ReadFontFile(fontFile);
    // stb_truetype trusts the file it is given, so anything that does not start like a font is
    // turned away before it looks further.
    stbtt_fontinfo info;
    const int offset = data.size() >= 12 ? stbtt_GetFontOffsetForIndex(data.data(), 0) : -1;
    if (offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0) {
        throw FontError(fontFile.string() + " is not a TrueType font");
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixelSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    m_ascent = static_cast<float>(ascent) * scale;
    m_descent = static_cast<float>(descent) * scale;
    m_lineGap = static_cast<float>(lineGap) * scale;

    constexpr int count = static_cast<int>(kLast - kFirst + 1);
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    std::vector<stbtt_packedchar> packed(count);
    stbtt_pack_context pack;
    // One pixel of padding keeps linear filtering from bleeding neighbours into each other.
    if (stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr) == 0 ||
        stbtt_PackFontRange(&pack, data.data(), 0, kBakedPixelSize, static_cast<int>(kFirst), count, packed.data()) == 0) {
        throw FontError("the glyphs of " + fontFile.string() + " do not fit the atlas");
    }
    stbtt_PackEnd(&pack);

    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            m_picture.At(x, y).a = coverage[static_cast<std::size_t>(y) * kAtlasSize + x];
        }
    }
    // stb measures y downwards from the baseline and the atlas from its top row; we measure
    // both upwards, as the screen does.
    const float texel = 1.0f / kAtlasSize;
    m_glyphs.reserve(count);
    for (const stbtt_packedchar& c : packed) {
        Glyph glyph;
        glyph.min = {c.xoff, -c.yoff2};
        glyph.max = {c.xoff2, -c.yoff};
        glyph.uvMin = {c.x0 * texel, 1.0f - c.y1 * texel};
        glyph.uvMax = {c.x1 * texel, 1.0f - c.y0 * texel};
        glyph.advance = c.xadvance;
        m_glyphs.push_back(glyph);
    }
}

const Glyph& FontAtlas::Find(char32_t character) const {
    if (character < kFirst || character > kLast) {
        character = U'?';
    }
    return m_glyphs[character - kFirst];
}

} // namespace engine

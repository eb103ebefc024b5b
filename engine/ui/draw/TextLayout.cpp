#include "engine/ui/draw/TextLayout.h"

#include "engine/ui/Text.h"
#include "engine/ui/draw/FontAtlas.h"
#include "engine/ui/draw/UiMesh.h"

#include <vector>

namespace engine {
namespace {

struct Line {
    std::u32string characters;
    float width = 0;
};

// Greedy word wrap: a word goes on the current line if it fits, otherwise it starts the next;
// a word wider than the rect gets a line of its own.
std::vector<Line> BreakLines(const std::u32string& text, const FontAtlas& font, float scale, float maxWidth) {
    std::vector<Line> lines(1);
    auto advance = [&](char32_t c) { return font.Find(c).advance * scale; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        std::size_t end = i;
        float wordWidth = 0;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n') {
            wordWidth += advance(text[end++]);
        }
        const bool first = lines.back().characters.empty();
        const float spaceWidth = first ? 0.0f : advance(U' ');
        if (!first && lines.back().width + spaceWidth + wordWidth > maxWidth) {
            lines.emplace_back();
        } else if (!first) {
            lines.back().characters.push_back(U' ');
            lines.back().width += spaceWidth;
        }
        lines.back().characters.append(text, i, end - i);
        lines.back().width += wordWidth;
        i = end;
        while (i < text.size() && text[i] == U' ') {
            ++i;
        }
    }
    return lines;
}

// 0 left or bottom, 0.5 centre, 1 right or top.
glm::vec2 AlignmentWeights(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t character = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0u) == 0x80u;
            character = (character << 6) | (next & 0x3Fu);
        }
        decoded.push_back(valid ? character : U'\uFFFD');
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return decoded;
}

void AddText(UiMesh& mesh, const FontAtlas& font, const std::string& fontTexture, const UiRect& rect, const Text& text,
             float pixelSize) {
    if (!(pixelSize > 0.0f) || text.GetText().empty()) {
        return;
    }
    const float scale = pixelSize / FontAtlas::kBakedPixelSize;
    const std::vector<Line> lines = BreakLines(DecodeUtf8(text.GetText()), font, scale, rect.Size().x);
    const float lineHeight = font.LineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const glm::vec2 weights = AlignmentWeights(text.Alignment());

    const float blockTop = rect.max.y - (rect.Size().y - blockHeight) * (1.0f - weights.y);
    float baseline = blockTop - font.Ascent() * scale;
    for (const Line& line : lines) {
        float x = rect.min.x + (rect.Size().x - line.width) * weights.x;
        for (const char32_t character : line.characters) {
            const Glyph& glyph = font.Find(character);
            if (glyph.max.x > glyph.min.x && glyph.max.y > glyph.min.y) {
                const UiRect quad{{x + glyph.min.x * scale, baseline + glyph.min.y * scale},
                                  {x + glyph.max.x * scale, baseline + glyph.max.y * scale}};
                mesh.AddQuad(fontTexture, quad, {glyph.uvMin, glyph.uvMax}, text.Color());
            }
            x += glyph.advance * scale;
        }
        baseline -= lineHeight;
    }
}

} // namespace engine

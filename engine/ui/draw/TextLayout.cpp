/*
 * Turns a label's UTF-8 text into textured quads. AddText drives the steps: DecodeUtf8 gives
 * characters, ParseRichText takes out the tags and gives each character a relative size,
 * BreakLines wraps them, and AddText then places the lines by alignment and adds one quad per
 * visible glyph. Widths are in screen pixels from BreakLines on, because the scale from baked to
 * wanted size is already applied there. Wrapping and drawing must use the same advance formula, or
 * lines would be aligned by a width they do not have.
 */
#include "engine/ui/draw/TextLayout.h"

#include "engine/ui/Text.h"
#include "engine/ui/draw/FontAtlas.h"
#include "engine/ui/draw/UiMesh.h"

#include <vector>

namespace engine {
namespace {

// A character with the size it is drawn at, as a share of the label's font size.
struct Styled {
    char32_t character;
    float size;
};

struct Line {
    std::vector<Styled> characters;
    // Sum of the advances in screen pixels, including the spaces kept between words.
    float width = 0;
};

// The few rich-text tags the game's labels use: <size=N%> ... </size> scales what it encloses;
// <b>, <i> and their closing tags are taken out. Anything else between angle brackets is text.
std::vector<Styled> ParseRichText(const std::u32string& text) {
    std::vector<Styled> styled;
    // A stack of open size tags. The 1.0 at the bottom is never popped, so back() is valid even
    // after a stray </size>.
    std::vector<float> sizes{1.0f};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<') {
            const std::size_t close = text.find(U'>', i);
            const std::u32string tag = close == std::u32string::npos ? U"" : text.substr(i + 1, close - i - 1);
            if (tag == U"b" || tag == U"/b" || tag == U"i" || tag == U"/i") {
                // Stops on the '>'; the loop's own ++i then steps past it.
                i = close;
                continue;
            }
            if (tag == U"/size") {
                if (sizes.size() > 1) {
                    sizes.pop_back();
                }
                i = close;
                continue;
            }
            // More than six characters means at least one stands between "size=" and '%'. For
            // "size=50%" the loop reads '5' and '0', giving 5, then 50, and 0.5 is pushed.
            if (tag.size() > 6 && tag.compare(0, 5, U"size=") == 0 && tag.back() == U'%') {
                float percent = 0;
                bool digits = true;
                for (std::size_t k = 5; k + 1 < tag.size(); ++k) {
                    digits = digits && tag[k] >= U'0' && tag[k] <= U'9';
                    percent = percent * 10 + static_cast<float>(tag[k] - U'0');
                }
                // A percentage of zero or one with other characters in it is no tag: the '<' falls
                // through and is kept as text.
                if (digits && percent > 0) {
                    // Relative to the label and not to the enclosing tag: 50% inside 200% gives
                    // 0.5, not 1.
                    sizes.push_back(percent / 100.0f);
                    i = close;
                    continue;
                }
            }
        }
        styled.push_back({text[i], sizes.back()});
    }
    return styled;
}

// Greedy word wrap: a word goes on the current line if it fits, otherwise it starts the next;
// a word wider than the rect gets a line of its own.
std::vector<Line> BreakLines(const std::vector<Styled>& text, const FontAtlas& font, float scale, float maxWidth) {
    // There is at least one line from the start, so lines.back() is valid, and a trailing '\n'
    // leaves an empty line that still counts towards the block's height.
    std::vector<Line> lines(1);
    auto advance = [&](const Styled& c) { return font.Find(c.character).advance * scale * c.size; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i].character == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        std::size_t end = i;
        float wordWidth = 0;
        while (end < text.size() && text[end].character != U' ' && text[end].character != U'\n') {
            wordWidth += advance(text[end++]);
        }
        const bool first = lines.back().characters.empty();
        // On a line that already has a word, the character before this word is the last space
        // skipped, so the gap takes that space's size.
        const Styled space{U' ', i > 0 ? text[i - 1].size : 1.0f};
        const float spaceWidth = first ? 0.0f : advance(space);
        // The space counts towards the fit: with 60 used, a space of 10 and a limit of 100, a word
        // of 30 stays and one of 31 wraps. On a wrap the space is dropped. An empty line takes any
        // word, so an overlong one leaves no blank line above it.
        if (!first && lines.back().width + spaceWidth + wordWidth > maxWidth) {
            lines.emplace_back();
        } else if (!first) {
            lines.back().characters.push_back(space);
            lines.back().width += spaceWidth;
        }
        lines.back().characters.insert(lines.back().characters.end(), text.begin() + static_cast<std::ptrdiff_t>(i),
                                       text.begin() + static_cast<std::ptrdiff_t>(end));
        lines.back().width += wordWidth;
        i = end;
        // A run of spaces becomes one gap, and spaces at the start or end of a line vanish. This
        // also moves past a leading space, where the word found was empty.
        while (i < text.size() && text[i].character == U' ') {
            ++i;
        }
    }
    return lines;
}

// 0 left or bottom, 0.5 centre, 1 right or top.
glm::vec2 AlignmentWeights(TextAlignment alignment) {
    // Relies on the enum's order: left, centre, right within a row, rows from the top down. Value
    // 5 gives column 2 and row 1, so the weights are 1 and 0.5.
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Sequence length from the lead byte's high bits; 0 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t character = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0u) == 0x80u;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 =
            // 233, U+00E9.
            character = (character << 6) | (next & 0x3Fu);
        }
        decoded.push_back(valid ? character : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so a good character right behind it is
        // not lost: E2 82 41 gives two U+FFFD and then 'A'.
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
    const std::vector<Line> lines = BreakLines(ParseRichText(DecodeUtf8(text.GetText())), font, scale, rect.Size().x);
    const float lineHeight = font.LineHeight() * scale;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const glm::vec2 weights = AlignmentWeights(text.Alignment());

    // With a rect from 0 to 100 and a block 40 high, centring puts the top at 100 - 60 * 0.5 = 70.
    // A block taller than the rect makes the difference negative, so centred text runs over
    // equally at both ends.
    const float blockTop = rect.max.y - (rect.Size().y - blockHeight) * (1.0f - weights.y);
    float baseline = blockTop - font.Ascent() * scale;
    for (const Line& line : lines) {
        float x = rect.min.x + (rect.Size().x - line.width) * weights.x;
        for (const Styled& styled : line.characters) {
            const Glyph& glyph = font.Find(styled.character);
            const float glyphScale = scale * styled.size;
            // A glyph without area, as a space normally is, adds no quad but still moves x on.
            if (glyph.max.x > glyph.min.x && glyph.max.y > glyph.min.y) {
                const UiRect quad{{x + glyph.min.x * glyphScale, baseline + glyph.min.y * glyphScale},
                                  {x + glyph.max.x * glyphScale, baseline + glyph.max.y * glyphScale}};
                mesh.AddQuad(fontTexture, quad, {glyph.uvMin, glyph.uvMax}, text.Color());
            }
            x += glyph.advance * glyphScale;
        }
        // Line spacing follows the label's size alone; characters enlarged by a size tag do not
        // widen it.
        baseline -= lineHeight;
    }
}

} // namespace engine

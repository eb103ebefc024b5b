#pragma once
#include "engine/ui/UiRect.h"

#include <string>
#include <string_view>

namespace engine {

class FontAtlas;
class Text;
class UiMesh;

// Characters of UTF-8 text; a malformed sequence becomes U+FFFD so that bad text shows as '?'
// instead of stopping the frame.
std::u32string DecodeUtf8(std::string_view text);

// Adds a label's glyphs to the mesh, laid out in `rect` (screen pixels) at `pixelSize` pixels
// per em: broken into lines at '\n' and wherever a word would pass the rect's right side, and
// placed by the label's alignment. Text that does not fit runs over the rect rather than
// vanishing.
void AddText(UiMesh& mesh, const FontAtlas& font, const std::string& fontTexture, const UiRect& rect, const Text& text,
             float pixelSize);

} // namespace engine

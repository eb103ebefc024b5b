#pragma once
#include "engine/ui/UiRect.h"

#include <string>

namespace engine {

class Image;
class UiMesh;

// Adds the visible part of an image laid out over `rect` (screen pixels): the whole sprite, or
// for a filled image the part its fill amount uncovers from its fill origin.
void AddImage(UiMesh& mesh, const UiRect& rect, const Image& image);
// Adds a veil of the image's colour over `rect` with the hole cut out of it: plain strips
// around the hole's rect, and over the hole the hole sprite turned inside out.
void AddVeil(UiMesh& mesh, const UiRect& rect, const UiRect& hole, const std::string& holeSprite, const Image& image);

} // namespace engine

#pragma once
#include "engine/ui/UiRect.h"

namespace engine {

class Image;
class UiMesh;

// Adds the visible part of an image laid out over `rect` (screen pixels): the whole sprite, or
// for a filled image the part its fill amount uncovers from its fill origin.
void AddImage(UiMesh& mesh, const UiRect& rect, const Image& image);

} // namespace engine

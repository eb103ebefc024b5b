/*
 * Holds the one screen size that all callers share, the logical size until SetSize replaces it; a
 * rejected size throws before anything is stored.
 */
#include "engine/ui/Screen.h"

#include "engine/ui/UiError.h"

#include <cmath>

namespace engine {
namespace {

glm::vec2& CurrentSize() {
    static glm::vec2 size{Screen::kLogicalWidth, Screen::kLogicalHeight};
    return size;
}

} // namespace

glm::vec2 Screen::Size() { return CurrentSize(); }

void Screen::SetSize(const glm::vec2& pixels) {
    if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y) || pixels.x <= 0 || pixels.y <= 0) {
        throw UiError("the screen needs a positive width and height");
    }
    CurrentSize() = pixels;
}

bool Screen::Contains(const glm::vec2& point) {
    const glm::vec2 size = Size();
    // Points exactly on an edge count as inside.
    return point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
}

} // namespace engine

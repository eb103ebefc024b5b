#pragma once
#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class RectTransform;
class Selectable;

// Hit testing of the UI on screen. Elements are drawn canvas by canvas in sorting order (equal
// orders in the order the canvases were created) and, within a canvas, depth first: a parent
// before its children, earlier siblings before later ones. The last drawn is on top. Only
// elements on active objects count, under canvases that are switched on.
//
// What takes a touch: an image that is a raycast target, a widget (enabled, interactable or not)
// and a scroll view. Texts never do, and neither does a veil where its cut-out hole lies.

// Every element in draw order.
std::vector<RectTransform*> UiDrawOrder();
// The topmost element under the point that takes touches, if any.
RectTransform* RaycastUi(const glm::vec2& screenPoint);
// Whether the point is over UI that takes touches.
bool IsPointerOverUi(const glm::vec2& screenPoint);
// The widget that a touch on this element goes to: the nearest enabled widget on it or above it
// in its canvas, if that one is interactable. A non-interactable one blocks the touch.
Selectable* WidgetFor(const RectTransform& element);
// The interactable widget under the point, or nullptr if there is none or the topmost element
// there blocks it.
Selectable* WidgetAt(const glm::vec2& screenPoint);

} // namespace engine

/*
 * Finds what a touch lands on by listing the UI in draw order and searching that list backwards.
 * UiDrawOrder starts at each root canvas, collects the visible tree and sorts it; RaycastUi takes
 * the last drawn element that accepts the point, and WidgetFor climbs from there to the widget
 * that should react. The list is built anew on each call, so changes to the scene count at once.
 */
#include "engine/ui/UiHitTest.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine {
namespace {

struct DrawnElement {
    int sortingOrder;
    RectTransform* rect;
};

// An image that is not a raycast target does not settle the matter: a widget or scroll view on the
// same object still takes the touch.
bool TakesTouches(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            if (image->RaycastTarget()) {
                return true;
            }
        } else if (dynamic_cast<const Selectable*>(component.get()) != nullptr ||
                   dynamic_cast<const ScrollRect*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

void CollectDrawn(SceneObject& object, int sortingOrder, std::vector<DrawnElement>& out) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    // Returning here drops the whole subtree, so children below an object without a RectTransform
    // are not listed.
    if (rect == nullptr || object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) {
            return;
        }
        // The order of a nested canvas replaces the inherited one for its whole subtree. With
        // order 5 inside a canvas of order 0, it is drawn after everything of order 0.
        sortingOrder = canvas->SortingOrder();
    }
    out.push_back({sortingOrder, rect});
    for (SceneObject* child : object.GetTransform().Children()) {
        CollectDrawn(*child, sortingOrder, out);
    }
}

// Nested canvases are left out because the recursion from their root reaches them; starting from
// them too would list their elements twice.
bool IsRootCanvas(const SceneObject& object) {
    const SceneObject* parent = object.GetTransform().Parent();
    return (parent == nullptr || parent->GetComponent<RectTransform>() == nullptr) &&
           object.GetComponent<Canvas>() != nullptr;
}

} // namespace

std::vector<RectTransform*> UiDrawOrder() {
    std::vector<DrawnElement> drawn;
    for (SceneObject* object : Engine::Current().Objects()) {
        if (IsRootCanvas(*object)) {
            CollectDrawn(*object, 0, drawn);
        }
    }
    // The sort must be stable: elements of equal order have to keep the depth-first order in which
    // they were collected.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const DrawnElement& a, const DrawnElement& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<RectTransform*> order;
    order.reserve(drawn.size());
    for (const DrawnElement& element : drawn) {
        order.push_back(element.rect);
    }
    return order;
}

RectTransform* RaycastUi(const glm::vec2& screenPoint) {
    const std::vector<RectTransform*> order = UiDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!TakesTouches((*it)->Object())) {
            continue;
        }
        if (const CutOutMask* mask = (*it)->Object().GetComponent<CutOutMask>();
            mask != nullptr && mask->Enabled() && mask->LetsThrough(screenPoint)) {
            // The search goes on below the hole, so an element drawn earlier can still get the
            // touch.
            continue;
        }
        const auto screen = (*it)->ScreenRect();
        if (screen && screen->Contains(screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

bool IsPointerOverUi(const glm::vec2& screenPoint) { return RaycastUi(screenPoint) != nullptr; }

Selectable* WidgetFor(const RectTransform& element) {
    for (const RectTransform* rect = &element; rect != nullptr; rect = rect->ParentRect()) {
        for (const auto& component : rect->Object().Components()) {
            auto* widget = dynamic_cast<Selectable*>(component.get());
            if (widget != nullptr && !widget->IsDestroyed() && widget->Enabled()) {
                // The first enabled widget decides, even when it refuses. A greyed-out button
                // inside a working toggle gives nullptr, not the toggle.
                return widget->IsInteractable() ? widget : nullptr;
            }
        }
    }
    return nullptr;
}

Selectable* WidgetAt(const glm::vec2& screenPoint) {
    const RectTransform* hit = RaycastUi(screenPoint);
    return hit != nullptr ? WidgetFor(*hit) : nullptr;
}

} // namespace engine

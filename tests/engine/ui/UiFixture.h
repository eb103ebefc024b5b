#pragma once
#include "tests/engine/core/EngineFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <ostream>
#include <string>

namespace engine {

// For the messages of failed expectations; found by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& out, const UiRect& rect) {
    return out << "(" << rect.min.x << ", " << rect.min.y << ")-(" << rect.max.x << ", " << rect.max.y << ")";
}

} // namespace engine

namespace engine::testing {

// An engine with helpers to lay out UI on the logical screen. Tests that change the screen
// size get it back afterwards.
class UiTest : public EngineTest {
protected:
    ~UiTest() override { Screen::SetSize({Screen::kLogicalWidth, Screen::kLogicalHeight}); }

    RectTransform& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject& object = CreateObject(name);
        auto& rect = object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        return rect;
    }

    // A box whose lower left corner is at `position` from the parent's lower left corner.
    RectTransform& MakeBox(const std::string& name, RectTransform& parent, glm::vec2 position, glm::vec2 size) {
        SceneObject& object = CreateObject(name, &parent.Object());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }

    template <class Widget>
    Widget& MakeWidget(const std::string& name, RectTransform& parent, glm::vec2 position, glm::vec2 size) {
        return MakeBox(name, parent, position, size).Object().template AddComponent<Widget>();
    }
};

inline bool SameRect(const UiRect& a, const UiRect& b) {
    constexpr float kTolerance = 1e-3f;
    return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(kTolerance))) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(kTolerance)));
}

} // namespace engine::testing

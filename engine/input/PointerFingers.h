#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// A platform's pointers as the fingers of the touch input (Input::Current()): the desktop's
// mouse, each touch of a touch screen. A pointer takes the lowest finger index free when it goes
// down and keeps it until it goes up, so the mouse alone is always finger 0 and a second touch
// beside a first is finger 1, as the game's fingers are numbered on a phone.
//
// Points are on the logical screen already (the front end maps its window through the
// letterbox). A pointer event the touch input refuses, such as a release of a press it never
// saw, costs that gesture and is logged; the game goes on.
class PointerFingers {
public:
    using PointerId = std::int64_t;
    // The desktop's mouse; touches use the platform's own identifiers.
    static constexpr PointerId kMouse = -1;

    void Down(PointerId pointer, glm::vec2 screenPoint);
    void Move(PointerId pointer, glm::vec2 screenPoint);
    void Up(PointerId pointer, glm::vec2 screenPoint);

    // The finger index the pointer holds, or -1 when it is not down.
    int FingerOf(PointerId pointer) const;

private:
    struct Held {
        PointerId pointer;
        int finger;
    };
    int LowestFreeFinger() const;

    std::vector<Held> m_held;
};

} // namespace engine

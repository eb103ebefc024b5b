#pragma once
#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine::web {

// The browser gave no WebGL 2 context: too old, or WebGL switched off.
class WebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One pointer of the page: the mouse or one touch.
struct PagePointer {
    enum class Kind { Down, Move, Up };
    // The mouse: touches carry the browser's own identifiers, which are never negative.
    static constexpr std::int64_t kMouse = -1;

    Kind kind;
    std::int64_t id;
    // Pixels of the drawing buffer, x to the right and y down from the top.
    glm::vec2 position;
};

// The page's canvas with a WebGL 2 context current on the main thread while it lives, its
// drawing buffer kept at the canvas's size on screen times the device's pixel ratio, so the game
// is drawn sharp on a phone. One at a time.
class WebCanvas {
public:
    // Throws WebError when no WebGL 2 context can be made on the canvas.
    explicit WebCanvas(std::string selector = "#canvas");
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Resizes the drawing buffer when the page or its pixel ratio changed; returns its size.
    glm::ivec2 FitToPage();
    glm::ivec2 Size() const { return m_size; }

    // Every touch (several at once; a cancelled one ends as a release where it was last) and the
    // mouse's left button.
    void SetPointerHandler(std::function<void(const PagePointer&)> handler) { m_onPointer = std::move(handler); }
    // The page hidden (false: another tab, the phone's home screen, a closing tab) and shown.
    void SetVisibilityHandler(std::function<void(bool visible)> handler) { m_onVisibility = std::move(handler); }

private:
    static int OnTouch(int eventType, const EmscriptenTouchEvent* event, void* canvas);
    static int OnMouse(int eventType, const EmscriptenMouseEvent* event, void* canvas);
    static int OnVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event, void* canvas);
    // The page's CSS pixels to drawing-buffer pixels.
    glm::vec2 ToBuffer(double cssX, double cssY) const;
    void Report(PagePointer::Kind kind, std::int64_t id, glm::vec2 position) const;

    bool m_mouseDown = false;
    std::string m_selector;
    std::intptr_t m_context = 0;
    glm::ivec2 m_size{1};
    glm::vec2 m_cssSize{1.0f};
    std::function<void(const PagePointer&)> m_onPointer;
    std::function<void(bool)> m_onVisibility;
};

} // namespace engine::web

#pragma once
#include <glm/vec2.hpp>

#include <functional>
#include <stdexcept>
#include <string>

struct GLFWwindow;

namespace bridgehold {

// No window could be opened: no display, or no OpenGL ES 3.0 behind it.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The mouse as the game's one finger: the left button is the finger touching the screen.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    // Pixels of the drawable area, x to the right and y down from the top.
    glm::vec2 position;
};

// A desktop window with an OpenGL ES 3.0 context that is current on this thread while the
// window lives. One window at a time.
class GameWindow {
public:
    // Throws WindowError with the reason when the window or its context cannot be made.
    GameWindow(glm::ivec2 size, bool visible);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool ShouldClose() const;
    // Hands the pointer events since the last call to the handler.
    void PollEvents();
    // Shows the frame drawn, waiting for the display's next refresh.
    void SwapBuffers();
    glm::ivec2 FramebufferSize() const;
    // Seconds on a steady clock.
    double Now() const;

    // The window holds the keyboard focus.
    bool IsFocused() const;

    void SetPointerHandler(std::function<void(const PointerEvent&)> handler) { m_onPointer = std::move(handler); }
    // Called from PollEvents when the window gains (true) or loses the focus.
    void SetFocusHandler(std::function<void(bool)> handler) { m_onFocus = std::move(handler); }
    // Called from PollEvents when the window is minimised (true) or restored.
    void SetMinimiseHandler(std::function<void(bool)> handler) { m_onMinimise = std::move(handler); }

private:
    static void OnMouseButton(GLFWwindow* window, int button, int action, int modifiers);
    static void OnCursorMove(GLFWwindow* window, double x, double y);
    static void OnFocus(GLFWwindow* window, int focused);
    static void OnIconify(GLFWwindow* window, int iconified);
    glm::vec2 CursorInFramebuffer() const;

    GLFWwindow* m_window = nullptr;
    bool m_buttonDown = false;
    std::function<void(const PointerEvent&)> m_onPointer;
    std::function<void(bool)> m_onFocus;
    std::function<void(bool)> m_onMinimise;
};

} // namespace bridgehold

/*
 * Opens a GLFW window with an OpenGL ES context and turns GLFW's C callbacks into calls on the
 * handlers a GameWindow holds. The window's user pointer leads each static callback back to its
 * object, so the object must stay at one address while the window lives. The left button's state
 * decides which mouse events are passed on.
 */
#include "apps/bridgehold/GameWindow.h"

#include <GLFW/glfw3.h>

#include <glm/common.hpp>

namespace bridgehold {
namespace {

// GLFW gives its error callback no user pointer, so the text has to live outside the window
// object.
std::string& LastGlfwError() {
    static std::string error;
    return error;
}

void RememberError(int /*code*/, const char* description) { LastGlfwError() = description; }

GLFWwindow* CreateContextWindow(glm::ivec2 size, bool visible, int creationApi) {
    // GLFW keeps hints from one window to the next, so each attempt starts again from the
    // defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    return glfwCreateWindow(size.x, size.y, "Bridgehold", nullptr, nullptr);
}

} // namespace

GameWindow::GameWindow(glm::ivec2 size, bool visible) {
    // Set before glfwInit, which GLFW allows, so that a failure to start has a reason to report.
    glfwSetErrorCallback(RememberError);
    if (glfwInit() != GLFW_TRUE) {
        throw WindowError("cannot open a window: " + LastGlfwError());
    }
    // The display's own way of making contexts first; EGL where that offers no OpenGL ES.
    m_window = CreateContextWindow(size, visible, GLFW_NATIVE_CONTEXT_API);
    if (m_window == nullptr) {
        m_window = CreateContextWindow(size, visible, GLFW_EGL_CONTEXT_API);
    }
    if (m_window == nullptr) {
        // The reason is copied before GLFW shuts down, which could report an error of its own. A
        // constructor that throws gets no destructor call, so the shutdown has to happen here.
        const std::string reason = LastGlfwError();
        glfwTerminate();
        throw WindowError("cannot open a window with OpenGL ES 3.0: " + reason);
    }
    glfwMakeContextCurrent(m_window);
    // The swap interval applies to the current context, so the context is made current first.
    glfwSwapInterval(1);
    glfwSetWindowUserPointer(m_window, this);
    glfwSetMouseButtonCallback(m_window, OnMouseButton);
    glfwSetCursorPosCallback(m_window, OnCursorMove);
    glfwSetWindowFocusCallback(m_window, OnFocus);
    glfwSetWindowIconifyCallback(m_window, OnIconify);
}

GameWindow::~GameWindow() {
    glfwDestroyWindow(m_window);
    glfwTerminate();
}

bool GameWindow::ShouldClose() const { return glfwWindowShouldClose(m_window) == GLFW_TRUE; }

void GameWindow::PollEvents() { glfwPollEvents(); }

void GameWindow::SwapBuffers() { glfwSwapBuffers(m_window); }

glm::ivec2 GameWindow::FramebufferSize() const {
    glm::ivec2 size{0};
    glfwGetFramebufferSize(m_window, &size.x, &size.y);
    return size;
}

double GameWindow::Now() const { return glfwGetTime(); }

bool GameWindow::IsFocused() const { return glfwGetWindowAttrib(m_window, GLFW_FOCUSED) == GLFW_TRUE; }

glm::vec2 GameWindow::CursorInFramebuffer() const {
    double x = 0, y = 0;
    glfwGetCursorPos(m_window, &x, &y);
    glm::ivec2 windowSize{1};
    glfwGetWindowSize(m_window, &windowSize.x, &windowSize.y);
    // On high-density screens the drawable area has more pixels than the window has points.
    const glm::vec2 scale = glm::vec2(FramebufferSize()) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
    // A window of 800 by 600 points over 1600 by 1200 pixels has a scale of 2, so a cursor at
    // (100, 50) becomes (200, 100). The lower bound of 1 on the window's size keeps the division
    // from meeting a zero.
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
}

void GameWindow::OnMouseButton(GLFWwindow* window, int button, int action, int /*modifiers*/) {
    auto& self = *static_cast<GameWindow*>(glfwGetWindowUserPointer(window));
    if (button != GLFW_MOUSE_BUTTON_LEFT || !self.m_onPointer) {
        return;
    }
    // A press counts only while the button is up and a release only while it is down, so Down and
    // Up always alternate for the handler.
    if (action == GLFW_PRESS && !self.m_buttonDown) {
        self.m_buttonDown = true;
        self.m_onPointer({PointerEvent::Kind::Down, self.CursorInFramebuffer()});
    } else if (action == GLFW_RELEASE && self.m_buttonDown) {
        self.m_buttonDown = false;
        self.m_onPointer({PointerEvent::Kind::Up, self.CursorInFramebuffer()});
    }
}

void GameWindow::OnCursorMove(GLFWwindow* window, double /*x*/, double /*y*/) {
    auto& self = *static_cast<GameWindow*>(glfwGetWindowUserPointer(window));
    // Moves with the button up are dropped, since a lifted finger has no place on the screen. The
    // position is read afresh because GLFW's arguments are in window coordinates, not pixels.
    if (self.m_buttonDown && self.m_onPointer) {
        self.m_onPointer({PointerEvent::Kind::Move, self.CursorInFramebuffer()});
    }
}

void GameWindow::OnFocus(GLFWwindow* window, int focused) {
    auto& self = *static_cast<GameWindow*>(glfwGetWindowUserPointer(window));
    if (self.m_onFocus) {
        self.m_onFocus(focused == GLFW_TRUE);
    }
}

void GameWindow::OnIconify(GLFWwindow* window, int iconified) {
    auto& self = *static_cast<GameWindow*>(glfwGetWindowUserPointer(window));
    if (self.m_onMinimise) {
        self.m_onMinimise(iconified == GLFW_TRUE);
    }
}

} // namespace bridgehold

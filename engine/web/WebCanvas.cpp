/*
 * Ties a canvas element on the page to the game: it creates the WebGL 2 context, sizes the drawing
 * buffer to the device's pixels and turns browser events into pointer and visibility reports. The
 * browser calls the static handlers with the WebCanvas as user data, so the object must stay at
 * its address while they are registered. Positions go through ToBuffer, which needs the sizes
 * FitToPage stores; the constructor therefore calls FitToPage before it registers a handler.
 */
#include "engine/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine::web {

EM_BOOL WebCanvas::OnTouch(int eventType, const EmscriptenTouchEvent* event, void* userData) {
    const WebCanvas& canvas = *static_cast<WebCanvas*>(userData);
    PagePointer::Kind kind = PagePointer::Kind::Move;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
        kind = PagePointer::Kind::Down;
    } else if (eventType == EMSCRIPTEN_EVENT_TOUCHEND || eventType == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        // A touch the browser cancels ends like a lifted one, so the game is not left with a
        // finger held down.
        kind = PagePointer::Kind::Up;
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers this event is not about. Without the check, lifting one
        // finger would report the resting ones as lifted too.
        if (touch.isChanged) {
            canvas.Report(kind, touch.identifier, canvas.ToBuffer(touch.targetX, touch.targetY));
        }
    }
    // Handled here: no scrolling, zooming or mouse events made up from the touch.
    return EM_TRUE;
}

// Plays the mouse as a single finger that exists only while the left button is held. m_mouseDown
// keeps the reports paired: a second press is ignored, moves without a press are not reported, and
// a release whose press began elsewhere gives no Up.
EM_BOOL WebCanvas::OnMouse(int eventType, const EmscriptenMouseEvent* event, void* userData) {
    WebCanvas& canvas = *static_cast<WebCanvas*>(userData);
    const glm::vec2 position = canvas.ToBuffer(event->targetX, event->targetY);
    switch (eventType) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (event->button != 0 || canvas.m_mouseDown) {
            return EM_FALSE;
        }
        canvas.m_mouseDown = true;
        canvas.Report(PagePointer::Kind::Down, PagePointer::kMouse, position);
        return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        if (canvas.m_mouseDown) {
            canvas.Report(PagePointer::Kind::Move, PagePointer::kMouse, position);
        }
        return EM_FALSE;
    default:
        // A release, or the mouse leaving the canvas with the button held: the finger lifts.
        if (!canvas.m_mouseDown || (eventType == EMSCRIPTEN_EVENT_MOUSEUP && event->button != 0)) {
            return EM_FALSE;
        }
        canvas.m_mouseDown = false;
        canvas.Report(PagePointer::Kind::Up, PagePointer::kMouse, position);
        return EM_TRUE;
    }
}

EM_BOOL WebCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    const WebCanvas& canvas = *static_cast<WebCanvas*>(userData);
    if (canvas.m_onVisibility) {
        // The event says whether the page is hidden; the handler is told whether it is visible.
        canvas.m_onVisibility(!event->hidden);
    }
    return EM_FALSE;
}

WebCanvas::WebCanvas(std::string selector) : m_selector(std::move(selector)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The game draws its own depth into its off-screen pictures, and copies them to the canvas.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(m_selector.c_str(), &attributes);
    // Zero or a negative value is an error code, not a handle. No callback is registered yet, so
    // throwing leaves none pointing at this object.
    if (context <= 0) {
        throw WebError("this browser has no WebGL 2 for " + m_selector + " (error " + std::to_string(context) + ")");
    }
    m_context = context;
    emscripten_webgl_make_context_current(context);
    FitToPage();

    const char* target = m_selector.c_str();
    emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(target, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(target, this, EM_TRUE, OnMouse);
    emscripten_set_mouseleave_callback(target, this, EM_TRUE, OnMouse);
    // Takes no selector, because visibility belongs to the whole document.
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
}

WebCanvas::~WebCanvas() {
    // Goes first, so that no event can reach the object while it is being destroyed. It removes
    // every listener registered through html5.h, including those set by other code.
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(m_context));
}

glm::ivec2 WebCanvas::FitToPage() {
    double cssWidth = 1.0;
    double cssHeight = 1.0;
    emscripten_get_element_css_size(m_selector.c_str(), &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // A width of 390.4 CSS pixels at a ratio of 3 gives 1171. A hidden canvas may measure 0, so
    // each side is kept at 1 or more.
    const glm::ivec2 size{std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                          std::max(1, static_cast<int>(std::lround(cssHeight * ratio)))};
    // The lower bound keeps ToBuffer from dividing by zero.
    m_cssSize = glm::max(glm::vec2(static_cast<float>(cssWidth), static_cast<float>(cssHeight)), glm::vec2(1.0f));
    // Setting a canvas's size clears its picture even when the size is the same, so it is done
    // only on a change.
    if (size != m_size) {
        emscripten_set_canvas_element_size(m_selector.c_str(), size.x, size.y);
        m_size = size;
    }
    return m_size;
}

// Scales by the stored sizes: at 400 CSS pixels across and a buffer of 800, x = 100 becomes 200.
// The y axis is not flipped and still runs down from the top.
glm::vec2 WebCanvas::ToBuffer(double cssX, double cssY) const {
    return glm::vec2(static_cast<float>(cssX), static_cast<float>(cssY)) / m_cssSize * glm::vec2(m_size);
}

void WebCanvas::Report(PagePointer::Kind kind, std::int64_t id, glm::vec2 position) const {
    if (m_onPointer) {
        m_onPointer({kind, id, position});
    }
}


} // namespace engine::web

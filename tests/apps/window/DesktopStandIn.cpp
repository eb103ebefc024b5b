/*
 * Acts on another client's window over an X connection of its own. The constructor looks the
 * window up by title once, and later calls reuse that id, so the window must already exist by
 * then. Without a display the calls do nothing, and requests that change the desktop end in XSync,
 * so the server has handled them before the caller goes on.
 */
#include "tests/apps/window/DesktopStandIn.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

namespace bridgehold::testing {
namespace {

Display* AsDisplay(void* display) { return static_cast<Display*>(display); }

Window TopLevelTitled(Display* display, const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    // Only direct children of the root are looked at, and the first exact title match ends the
    // loop.
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
            found = title == name ? children[i] : 0;
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

} // namespace

DesktopStandIn::DesktopStandIn(const std::string& title) : m_display(XOpenDisplay(nullptr)) {
    Display* display = AsDisplay(m_display);
    if (display == nullptr) {
        return;
    }
    m_window = TopLevelTitled(display, title);
    m_other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    // X refuses focus to a window that is not viewable, so this one is mapped before
    // FocusAnotherWindow can use it.
    XMapWindow(display, m_other);
    XSync(display, False);
}

DesktopStandIn::~DesktopStandIn() {
    if (Display* display = AsDisplay(m_display)) {
        XDestroyWindow(display, m_other);
        XCloseDisplay(display);
    }
}

void DesktopStandIn::Focus(unsigned long window) {
    if (Display* display = AsDisplay(m_display)) {
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }
}

void DesktopStandIn::FocusAnotherWindow() { Focus(m_other); }

void DesktopStandIn::FocusTheWindow() { Focus(m_window); }

// A window manager tells a window it is minimised or back through its WM_STATE property.
void DesktopStandIn::SetWindowState(long state) {
    Display* display = AsDisplay(m_display);
    if (display == nullptr || m_window == 0) {
        return;
    }
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    // Xlib takes format 32 data as an array of long, even where long has 64 bits. The two items
    // are the state and the icon window, here none.
    const long data[2] = {state, static_cast<long>(None)};
    XChangeProperty(display, m_window, wmState, wmState, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data), 2);
    XSync(display, False);
}

void DesktopStandIn::Minimise() { SetWindowState(IconicState); }

void DesktopStandIn::Restore() { SetWindowState(NormalState); }

void DesktopStandIn::Close() {
    Display* display = AsDisplay(m_display);
    if (display == nullptr || m_window == 0) {
        return;
    }
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // Asks the client to close itself through its own event loop; destroying the window from here
    // would skip its shutdown code.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, m_window, False, NoEventMask, &event);
    XSync(display, False);
}

} // namespace bridgehold::testing

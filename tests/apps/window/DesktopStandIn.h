#pragma once
#include <string>

namespace bridgehold::testing {

// Plays the desktop's part for a window of ours on the test display, as a window manager and the
// user would: another window takes the focus, the window is minimised and restored, the user
// closes it. The display has no window manager, so this one sets what a manager would set.
class DesktopStandIn {
public:
    // Looks for the top-level window of that title on $DISPLAY.
    explicit DesktopStandIn(const std::string& title);
    ~DesktopStandIn();
    DesktopStandIn(const DesktopStandIn&) = delete;
    DesktopStandIn& operator=(const DesktopStandIn&) = delete;

    bool FoundWindow() const { return m_window != 0; }
    void FocusAnotherWindow();
    void FocusTheWindow();
    void Minimise();
    void Restore();
    // The close button of the title bar.
    void Close();

private:
    void SetWindowState(long state);
    void Focus(unsigned long window);

    void* m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_other = 0;
};

} // namespace bridgehold::testing

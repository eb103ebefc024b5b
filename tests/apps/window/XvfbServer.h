#pragma once
#include <string>
#include <sys/types.h>

namespace bridgehold::testing {

// A virtual X display of our own for the window tests, started on a free display number and
// stopped with the test suite. When Xvfb is missing or does not come up, Available() is false
// and Problem() says why.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool Available() const { return !m_display.empty(); }
    // ":N", for DISPLAY.
    const std::string& Display() const { return m_display; }
    const std::string& Problem() const { return m_problem; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_problem;
};

} // namespace bridgehold::testing

/*
 * Starts Xvfb as a child process, learns its display number through a pipe, and ends and reaps the
 * child in the destructor; the constructor leaves either m_display or m_problem filled.
 */
#include "tests/apps/window/XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace bridgehold::testing {

XvfbServer::XvfbServer() {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        m_problem = "cannot make a pipe for Xvfb";
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(pipeEnds[0]);
        // Xvfb picks a free display and writes its number to the pipe once it accepts clients.
        const std::string fd = std::to_string(pipeEnds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        // Reached only when exec fails; _Exit skips the exit handlers and buffers copied from the
        // test process.
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    if (m_pid < 0) {
        ::close(pipeEnds[0]);
        m_problem = "cannot start Xvfb";
        return;
    }
    std::string number;
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    // Each byte may take 10 seconds. If the child dies, its pipe end closes, read returns 0 and
    // the number stays empty.
    while (::poll(&waiting, 1, 10000) > 0) {
        char c = 0;
        if (::read(pipeEnds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    ::close(pipeEnds[0]);
    if (number.empty()) {
        m_problem = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    m_display = ":" + number;
}

XvfbServer::~XvfbServer() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
}

} // namespace bridgehold::testing

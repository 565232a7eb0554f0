#include "XvfbServer.h"
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The display number that Xvfb writes on the pipe once it accepts clients.
std::string displayNumber(int fd)
{
    std::string number;
    const double deadline = monotonicSeconds() + 15;
    while (monotonicSeconds() < deadline) {
        pollfd p{fd, POLLIN, 0};
        int n = poll(&p, 1, 100);
        if (n < 0 && errno != EINTR)
            break;
        if (n <= 0)
            continue;
        char c;
        if (read(fd, &c, 1) <= 0 || c == '\n')
            break;
        number += c;
    }
    return number;
}

}  // namespace

XvfbServer::XvfbServer()
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    // An owner that fails ends at once; the server must not outlive it.
    pid = spawnChild(
        {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x1024x24", "-noreset"},
        {}, {-1, -1, fds[1]}, true);
    close(fds[1]);
    if (pid > 0) {
        std::string number = displayNumber(fds[0]);
        if (!number.empty()) {
            name = ":" + number;
            display = XOpenDisplay(name.c_str());
        }
    }
    close(fds[0]);
}

XvfbServer::~XvfbServer()
{
    if (display)
        XCloseDisplay(display);
    if (pid > 0)
        endChild(pid);
}

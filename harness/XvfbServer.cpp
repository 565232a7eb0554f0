#include "XvfbServer.h"
#include "Host.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace {

double secondsNow()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The display number that Xvfb writes on the pipe once it accepts clients.
std::string displayNumber(int fd)
{
    std::string number;
    const double deadline = secondsNow() + 15;
    while (secondsNow() < deadline) {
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
    if (pipe(fds) != 0)
        return;
    pid = fork();
    if (pid == 0) {
        // An owner that fails ends at once; the server must not outlive it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        dup2(fds[1], 3);
        for (int fd = 4; fd < 256; ++fd)
            close(fd);
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
               "1280x1024x24", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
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

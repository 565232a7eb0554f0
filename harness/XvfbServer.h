// A private Xvfb for the benchmark's window section and the window tests: it
// picks a free display number itself (-displayfd), so that nothing else on
// the machine meets it, and it ends with its owner.
#ifndef HARNESS_XVFB_SERVER_H
#define HARNESS_XVFB_SERVER_H

#include <sys/types.h>
#include <X11/Xlib.h>

#include <string>

class XvfbServer {
public:
    // Starts Xvfb and connects to it; display stays null when either failed.
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    std::string name;  // ":N"
    Display* display = nullptr;

private:
    pid_t pid = -1;
};

#endif

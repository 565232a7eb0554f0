// A private X server for window tests: Xvfb on a free display, the program
// under test started in it, its window found by title, pixels read back and
// input sent with xdotool.
#ifndef XSERVER_H
#define XSERVER_H
#include <sys/types.h>
#include <X11/Xlib.h>
#include <functional>
#include <string>
#include <vector>
#include "WindowTitle.h"
#include "XvfbServer.h"

// The name of the program's window when it runs with this -W label.
inline std::string windowName(const std::string& label = "") { return windowTitle + label; }

class XServer {
private:
    XvfbServer server;

public:
    // Starts Xvfb and connects; DISPLAY is set for children.
    XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool ok() const { return display != nullptr; }
    const std::string name;  // ":N"
    Display* const display;

    // The mapped top-level window with exactly this title, or 0 after the
    // timeout.
    Window findWindow(const std::string& title, int timeoutMs = 10000);
    // Colour of a window pixel as 0xRRGGBB.
    unsigned long pixel(Window w, int x, int y);
    // Number of pixels of this colour in the rectangle.
    int countColour(Window w, int x, int y, int width, int height, unsigned long rgb);
    // Every pixel of the window, to compare pictures; empty when unreadable.
    std::string picture(Window w);
    // Binds keysyms that the default keymap lacks (F20 and up) to free keycodes.
    bool bindKeysyms(const std::vector<unsigned long>& keysyms);
    // Keyboard focus to the window, so that xdotool's keys reach it; returns
    // once the server reports the focus there.
    void focus(Window w);
    // Runs xdotool with these arguments; true when it succeeded.
    bool xdotool(const std::vector<std::string>& args);
    // A black window laid over the rectangle of the target (its coordinates),
    // mapped before the call returns; uncover destroys it.
    Window cover(Window target, int x, int y, int width, int height);
    void uncover(Window coverWindow);
};

// A program running in the test's X server, its output collected in files.
class XProgram {
public:
    explicit XProgram(const std::vector<std::string>& argv);
    ~XProgram();
    XProgram(const XProgram&) = delete;
    XProgram& operator=(const XProgram&) = delete;

    // Waits for the program to end; its exit status, or -1 on timeout or signal.
    int wait(int timeoutMs = 10000);
    bool running();
    std::string out() const;
    std::string err() const;

private:
    pid_t pid = -1;
    bool ended = false;
    int status = -1;
    std::string outPath, errPath;
};

// Whether Xvfb can be started at all; the window tests skip without it.
bool xvfbInstalled();

// Polls the condition until it holds or the timeout passes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

#endif

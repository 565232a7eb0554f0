// The window section's own view of the program's window. DAMAGE reports
// each request that draws into the window when the server carries it out,
// so the first and the last drawing after a key are seen without polling
// pixels; XTEST sends keys from this process, so that no process start-up
// sits between a key and its time.
#ifndef BENCH_WINDOW_WATCH_H
#define BENCH_WINDOW_WATCH_H

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <string>

// The damage reports read in one stretch, timed when they were read.
struct Drawings {
    int count = 0;
    double first = 0, last = 0;  // monotonicSeconds()
};

class WindowWatch {
public:
    // Asks for notice of every top-level window created on the display.
    explicit WindowWatch(Display* display);

    // The extension that the server lacks, "XTEST" or "DAMAGE", or null.
    static const char* missingExtension(Display* display);

    // Waits for the next top-level window and follows its drawing; false
    // when none came within the timeout.
    bool awaitWindow(double timeout);
    // Stops following the window, before its program ends.
    void release();

    // Reads damage reports until none came for quiet seconds, or limit
    // seconds after the call.
    Drawings follow(double quiet, double limit);

    // Keyboard focus to the window, so that keys reach it.
    void focus();
    // Presses and releases the key of the keysym; the time it was sent.
    double press(KeySym key);
    // Every pixel of the window, to compare pictures.
    std::string picture();

    Window window = 0;

private:
    Display* display;
    int damageEvent = 0, damageError = 0;
    Damage damage = 0;
};

#endif

/*
 * Follows one top-level window at a time on a display. The constructor asks for creation notices
 * on the root, and awaitWindow takes the next new window and attaches a raw-rectangle damage
 * object to it. follow counts that object's reports until drawing goes quiet, while focus and
 * press feed keys to the window through XTEST. release drops the damage object and the queued
 * events, so each window runs awaitWindow, then any mix of focus, press and follow, then release.
 */
#include "WindowWatch.h"

#include <poll.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

#include "Host.h"
#include "WindowPicture.h"

WindowWatch::WindowWatch(Display* display) : display(display)
{
    // Only the event base is kept; follow recognises reports as damageEvent + XDamageNotify.
    XDamageQueryExtension(display, &damageEvent, &damageError);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The sync makes the server apply the selection before any program starts, so no creation is
    // missed.
    XSync(display, False);
}

const char* WindowWatch::missingExtension(Display* display)
{
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor))
        return "XTEST";
    if (!XDamageQueryExtension(display, &event, &error))
        return "DAMAGE";
    return nullptr;
}

bool WindowWatch::awaitWindow(double timeout)
{
    const double deadline = monotonicSeconds() + timeout;
    while (monotonicSeconds() < deadline) {
        // Every event other than a root child's creation is dropped here, including any left from
        // earlier windows.
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify &&
                event.xcreatewindow.parent == DefaultRootWindow(display)) {
                window = event.xcreatewindow.window;
                damage = XDamageCreate(display, window, XDamageReportRawRectangles);
                XFlush(display);
                return true;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // Waits at most 10 ms for input, then checks the deadline again.
        poll(&connection, 1, 10);
    }
    return false;
}

void WindowWatch::release()
{
    if (damage)
        XDamageDestroy(display, damage);
    // Discarding the queue keeps stale damage reports and creation notices from reaching the next
    // follow or awaitWindow.
    XSync(display, True);
    damage = 0;
    window = 0;
}

Drawings WindowWatch::follow(double quiet, double limit)
{
    Drawings drawings;
    const double start = monotonicSeconds(), end = start + limit;
    for (;;) {
        const double now = monotonicSeconds();
        // The deadline slides to quiet seconds after the last report, or after the start if none
        // came, capped at start + limit. With quiet 0.25 and a report at start + 1.0, the call
        // ends at start + 1.25.
        const double until = std::min(end, (drawings.count ? drawings.last : start) + quiet);
        if (now >= until)
            return drawings;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // The extra millisecond keeps a wait under 1 ms from becoming a zero timeout. A timeout or
        // an error loops back to recheck the deadline.
        if (!XPending(display) && poll(&connection, 1, int((until - now) * 1000) + 1) <= 0)
            continue;
        // Every report that this read brought is timed by it.
        const double read = monotonicSeconds();
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify ||
                reinterpret_cast<XDamageNotifyEvent&>(event).damage != damage)
                continue;
            if (drawings.count++ == 0)
                drawings.first = read;
            drawings.last = read;
        }
    }
}

void WindowWatch::focus()
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

double WindowWatch::press(KeySym key)
{
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    // The time is taken after both events are queued and before the flush sends them.
    const double sent = monotonicSeconds();
    XFlush(display);
    return sent;
}

std::string WindowWatch::picture() { return windowPicture(display, window); }

/*
 * Sets up window tests: an XServer holds an Xvfb process and a connection to it, and it points
 * DISPLAY there so programs started later open their windows on it. Windows are found by polling
 * the root's children for a viewable one with the exact title. Pixels are read back with XGetImage
 * and repacked from the visual's channel masks into 0xRRGGBB. Input goes through keymap changes,
 * focus and xdotool. XProgram starts a child whose output goes to temporary files and reaps it
 * without blocking.
 */
#include "XServer.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <X11/Xutil.h>

#include <cstdlib>

#include "Process.h"
#include "RunProgram.h"
#include "WindowPicture.h"

namespace {

void pause10ms()
{
    timespec ts{0, 10 * 1000 * 1000};
    nanosleep(&ts, nullptr);
}

// Returning 0 replaces Xlib's default handler, which exits the process, so errors such as those on
// a window destroyed between calls are ignored.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The title is set before the window is mapped, and focus or keys sent to
// an unmapped window are lost.
bool viewable(Display* display, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(display, w, &a) && a.map_state == IsViewable;
}

// Gives the position of the lowest set bit, for example 8 for 0xFF00, and 0 for a zero mask.
int shiftOf(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        s++;
    }
    return s;
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // The condition is tried at least once, even with a timeout of 0, and is retried every 10 ms
    // against the monotonic clock.
    const double deadline = monotonicSeconds() + timeoutMs / 1000.0;
    for (;;) {
        if (condition())
            return true;
        if (monotonicSeconds() > deadline)
            return false;
        pause10ms();
    }
}

bool xvfbInstalled() { return !findOnPath("Xvfb").empty(); }

// server is declared before name and display, so it is constructed before they copy from it.
XServer::XServer() : name(server.name), display(server.display)
{
    if (!display)
        return;
    setenv("DISPLAY", name.c_str(), 1);
    XSetErrorHandler(ignoreXError);
}

Window XServer::findWindow(const std::string& title, int timeoutMs)
{
    Window found = 0;
    waitUntil(
        [&] {
            Window root, parent, *children = nullptr;
            unsigned n = 0;
            // Only direct children of the root are searched, and a failed query is simply retried
            // on the next poll.
            if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n))
                return false;
            for (unsigned i = 0; i < n && !found; i++) {
                char* fetched = nullptr;
                if (XFetchName(display, children[i], &fetched) && fetched) {
                    if (title == fetched && viewable(display, children[i]))
                        found = children[i];
                    XFree(fetched);
                }
            }
            if (children)
                XFree(children);
            return found != 0;
        },
        timeoutMs);
    return found;
}

unsigned long XServer::pixel(Window w, int x, int y)
{
    XImage* image = XGetImage(display, w, x, y, 1, 1, AllPlanes, ZPixmap);
    // 0xFFFFFFFF lies outside every 0xRRGGBB value, so it marks an unreadable pixel.
    if (!image)
        return 0xFFFFFFFFul;
    unsigned long p = XGetPixel(image, 0, 0);
    unsigned long r = (p & image->red_mask) >> shiftOf(image->red_mask);
    unsigned long g = (p & image->green_mask) >> shiftOf(image->green_mask);
    unsigned long b = (p & image->blue_mask) >> shiftOf(image->blue_mask);
    XDestroyImage(image);
    // For example, with a red mask of 0xFF0000, green 0xFF00 and blue 0xFF, the pixel 0x123456
    // comes back unchanged as 0x123456.
    return (r << 16) | (g << 8) | b;
}

int XServer::countColour(Window w, int x, int y, int width, int height, unsigned long rgb)
{
    XImage* image =
        XGetImage(display, w, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    // Returning -1 keeps a failed read distinct from a count of zero.
    if (!image)
        return -1;
    int count = 0;
    int rs = shiftOf(image->red_mask), gs = shiftOf(image->green_mask),
        bs = shiftOf(image->blue_mask);
    for (int j = 0; j < height; j++)
        for (int i = 0; i < width; i++) {
            unsigned long p = XGetPixel(image, i, j);
            unsigned long c = (((p & image->red_mask) >> rs) << 16) |
                              (((p & image->green_mask) >> gs) << 8) |
                              ((p & image->blue_mask) >> bs);
            if (c == rgb)
                count++;
        }
    XDestroyImage(image);
    return count;
}

std::string XServer::picture(Window w) { return windowPicture(display, w); }

bool XServer::bindKeysyms(const std::vector<unsigned long>& keysyms)
{
    int minCode = 0, maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, KeyCode(minCode), maxCode - minCode + 1, &perCode);
    if (!map)
        return false;
    size_t next = 0;
    // Keycodes are scanned from the highest down, and only those with NoSymbol in every column are
    // taken, one keysym each. The result is false when too few are free.
    for (int code = maxCode; code >= minCode && next < keysyms.size(); code--) {
        bool unused = true;
        for (int k = 0; k < perCode; k++)
            if (map[(code - minCode) * perCode + k] != NoSymbol)
                unused = false;
        if (!unused)
            continue;
        KeySym sym = keysyms[next++];
        XChangeKeyboardMapping(display, code, 1, &sym, 1);
    }
    XFree(map);
    XSync(display, False);
    return next == keysyms.size();
}

void XServer::focus(Window w)
{
    // Focus is set again on each poll until the server reports it. After the default timeout the
    // method returns anyway, without reporting a failure.
    waitUntil([&] {
        XSetInputFocus(display, w, RevertToParent, CurrentTime);
        XSync(display, False);
        Window focused = 0;
        int revert = 0;
        XGetInputFocus(display, &focused, &revert);
        return focused == w;
    });
}

bool XServer::xdotool(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    RunResult r = runProgram(argv, {}, 20);
    return r.status == 0;
}

Window XServer::cover(Window target, int x, int y, int width, int height)
{
    int rx = 0, ry = 0;
    Window child;
    Window root = DefaultRootWindow(display);
    // The rectangle is given relative to the target and is converted here into root coordinates
    // for the new top-level window.
    XTranslateCoordinates(display, target, root, x, y, &rx, &ry, &child);
    XSetWindowAttributes a;
    // override_redirect lets the window bypass any window manager, so it appears exactly at the
    // given place.
    a.override_redirect = True;
    a.background_pixel = BlackPixel(display, DefaultScreen(display));
    Window w =
        XCreateWindow(display, root, rx, ry, unsigned(width), unsigned(height), 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(display, w);
    XSync(display, False);
    return w;
}

void XServer::uncover(Window coverWindow)
{
    XDestroyWindow(display, coverWindow);
    XSync(display, False);
}

XProgram::XProgram(const std::vector<std::string>& argv)
{
    // mkstemp only reserves a unique name. The file is then removed, and the name serves as the
    // prefix of the .out and .err paths.
    char pattern[] = "/tmp/korvat-xprogram-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0)
        close(fd);
    outPath = std::string(pattern) + ".out";
    errPath = std::string(pattern) + ".err";
    unlink(pattern);
    pid = startProcess(argv, {}, outPath, errPath).pid;
}

XProgram::~XProgram()
{
    // A child that was never reaped is ended here, before its output files are removed.
    if (!ended)
        endChild(pid);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
}

bool XProgram::running()
{
    if (ended || pid <= 0)
        return false;
    int ws = 0;
    // WNOHANG keeps the check from blocking. Once the child has been reaped, its status is cached,
    // and a death by signal is stored as -1.
    if (waitpid(pid, &ws, WNOHANG) == pid) {
        ended = true;
        status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
        return false;
    }
    return true;
}

int XProgram::wait(int timeoutMs)
{
    waitUntil([&] { return !running(); }, timeoutMs);
    return ended ? status : -1;
}

std::string XProgram::out() const { return fileText(outPath); }
std::string XProgram::err() const { return fileText(errPath); }

// The window: opening and closing, colours, the view and the drawing
// primitives. Every primitive scales through the view, then keeps what it
// sends inside X's 16-bit coordinates by clipping to a band just around the
// window.
#include <poll.h>
#include <sys/socket.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include "Window.h"
#include "ScrnTile.h"
#include "cmdLine.h"
#include "RunTime.h"

int Windex::cursor_shape[10] = {2, 52, 134, 116, 136, 108, 108, 12, 116, 14};

namespace {

// The window's fills in the colour of one logic value, and its 2-pixel line
// context; closing the connection releases them.
GC gc_ONE, gc_ZERO, gc_UNINITIALIZED, gc_XXX, gc_HIZ, gc_BOLD;

// The colours of the value fills.
const char bar_color_ONE[] = "#008000";
const char bar_color_ZERO[] = "#F0FFF0";
const char bar_color_UNINITIALIZED[] = "#FFFFFF";
const char bar_color_XXX[] = "#FF8C00";
const char bar_color_HIZ[] = "#FFEBCD";

// The window's size when the geometry (-g) gives none, and where it goes.
const int defaultWidth = 1025, defaultHeight = 825;
const int defaultX = 100, defaultY = 25;

// Drawing is clipped to the window plus this margin on every side, so
// clipped outlines put their false edges out of sight.
const long long clipMargin = 16;
// Text origins may lie this far left of or above the window.
const long long textReach = 4096;
const long long farAway = 1LL << 60;

// Truncation toward zero, bounded so that sums of a few values cannot overflow.
long long truncBounded(double d)
{
    if (!(d > double(-farAway)))
        return -farAway;
    if (d >= double(farAway))
        return farAway;
    return (long long)d;
}

int clampInt(float f)
{
    if (!(f > float(INT_MIN)))
        return INT_MIN;
    if (f >= 2147483648.0f)
        return INT_MAX;
    return int(f);
}

// The 16-bit channel value of a colour component (only its low 16 bits of
// component * 256 count).
unsigned short channel(int component)
{
    return (unsigned short)(((unsigned)component * 256u) & 0xFFFFu);
}

// Allocates the colour of three 16-bit channels.
bool allocColor(Display* d, Colormap cm, unsigned short r, unsigned short g, unsigned short b,
                unsigned long& pixel)
{
    XColor c;
    std::memset(&c, 0, sizeof c);
    c.red = r;
    c.green = g;
    c.blue = b;
    c.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(d, cm, &c))
        return false;
    pixel = c.pixel;
    return true;
}

[[noreturn]] void colorFailure(const char* what)
{
    std::cerr << "Can't Alloc " << what << " Pixel\n" << std::endl;
    std::exit(255);
}

// Moves the origin to the low end when the extent is negative.
void makeExtentPositive(long long& origin, long long& extent)
{
    if (extent < 0) {
        origin += extent;
        extent = -extent;
    }
}

// The pixel length of d plane units on an axis of the given pixels and span.
float scaleOnAxis(int pixels, long long d, long long span)
{
    if (span == 0)
        return 0.0f;
    return float(pixels) * (float(d) / float(span));
}

// Clips [a, b] to [lo, hi]; false when nothing is left.
bool clipSpan(long long& a, long long& b, long long lo, long long hi)
{
    if (a < lo)
        a = lo;
    if (b > hi)
        b = hi;
    return a <= b;
}

// Liang-Barsky: clips the segment to the box; false when it misses it.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double lo, double hiX, double hiY)
{
    double t0 = 0.0, t1 = 1.0;
    double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - lo, hiX - x0, y0 - lo, hiY - y0};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0.0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    double nx0 = x0 + t0 * dx, ny0 = y0 + t0 * dy;
    double nx1 = x0 + t1 * dx, ny1 = y0 + t1 * dy;
    x0 = nx0;
    y0 = ny0;
    x1 = nx1;
    y1 = ny1;
    return true;
}

// What the queue holds of the window's own structure events.
struct QueueScan {
    Window window;
    bool mapped;
    bool destroyed;
};

// Notes the mapping and the destruction of the window and takes nothing.
Bool noteMapping(Display*, XEvent* e, XPointer arg)
{
    QueueScan& scan = *reinterpret_cast<QueueScan*>(arg);
    if (e->type == MapNotify && e->xmap.window == scan.window)
        scan.mapped = true;
    if (e->type == DestroyNotify && e->xdestroywindow.window == scan.window)
        scan.destroyed = true;
    return False;
}

}  // namespace

int clampToView(float f)
{
    if (!(f > float(-viewLimit)))
        return -viewLimit;
    if (f >= float(viewLimit))
        return viewLimit;
    return int(f);
}

Windex::Windex(const char* labelString)
    : display(nullptr), window(0), gc(nullptr), screen(0), foreground(0), background(0), subwin(0),
      xPixels(defaultWidth), yPixels(defaultHeight), viewXs(0), viewYs(0), viewXe(planeMax),
      viewYe(planeMax), subWinXs(0), subWinYs(0), subWinXe(0), subWinYe(0), numClips(0),
      panState(0), lastPanX(0), lastPanY(0), viewXlast(0), viewYlast(0), madeCursors{},
      wmProtocols(None), wmDeleteWindow(None)
{
    std::memset(&hint, 0, sizeof hint);
    std::memset(&event, 0, sizeof event);
    std::memset(clips, 0, sizeof clips);
    char windowName[100];
    std::snprintf(windowName, sizeof windowName, "%s%s", labelString, WindowLabelString);

    XSetErrorHandler(catchError);
    XSetIOErrorHandler(catchIOError);
    // Headless the view still has the default window's size, so that -z
    // computes on defined values.
    resetView();
    setSubWin();
    if (!useXDisplay)
        return;
    display = XOpenDisplay("");
    if (!display) {
        std::cerr << "Unable to open X Window" << std::endl;
        return;
    }
    openWindow(windowName, labelString);
}

void Windex::openWindow(const char* windowName, const char* labelString)
{
    screen = DefaultScreen(display);
    Colormap cm = DefaultColormap(display, screen);
    if (red_bg || green_bg || blue_bg) {
        if (!allocColor(display, cm, channel(red_bg), channel(green_bg), channel(blue_bg),
                        background))
            colorFailure("background");
    } else {
        background = WhitePixel(display, screen);
    }
    if (red_fg || green_fg || blue_fg) {
        if (!allocColor(display, cm, channel(red_fg), channel(green_fg), channel(blue_fg),
                        foreground))
            colorFailure("foreground");
    } else {
        foreground = BlackPixel(display, screen);
    }
    unsigned long subPixel = 0;
    // The default sub-window colour is pure red.
    bool subOk = (red_sw || green_sw || blue_sw)
                     ? allocColor(display, cm, channel(red_sw), channel(green_sw), channel(blue_sw),
                                  subPixel)
                     : allocColor(display, cm, 65535, 0, 0, subPixel);
    if (!subOk)
        colorFailure("subwindow");
    subwin = subPixel ^ background;

    char defaultGeometry[48];
    std::snprintf(defaultGeometry, sizeof defaultGeometry, "%dx%d+%d+%d", defaultWidth,
                  defaultHeight, defaultX, defaultY);
    int gx = 0, gy = 0, gw = 0, gh = 0;
    int mask =
        XGeometry(display, screen, XW_geometry, defaultGeometry, 5, 1, 1, 0, 0, &gx, &gy, &gw, &gh);
    // A zero size would make the window request fail; X takes at most 32767.
    if (gw < 1 || gw > 32767)
        gw = defaultWidth;
    if (gh < 1 || gh > 32767)
        gh = defaultHeight;
    hint.x = gx;
    hint.y = gy;
    hint.width = gw;
    hint.height = gh;
    // XNegative and YNegative share their bits with PMinSize and PMaxSize,
    // whose fields are not set here.
    hint.flags = mask & ~(XNegative | YNegative);
    if (hint.flags == 0)
        hint.flags = PPosition | PSize;

    window =
        XCreateSimpleWindow(display, RootWindow(display, screen), hint.x, hint.y,
                            (unsigned)hint.width, (unsigned)hint.height, 5, foreground, background);
    watchErrorsAbout(window);
    setCursor(0);
    XSetStandardProperties(display, window, windowName, labelString, None, nullptr, 0, &hint);
    // A window manager's close button then asks instead of killing the
    // connection.
    wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &wmDeleteWindow, 1);

    gc = XCreateGC(display, window, 0, nullptr);
    numClips = 0;
    XSetBackground(display, gc, background);
    XSetForeground(display, gc, foreground);
    XSetFunction(display, gc, GXcopy);

    gc_ONE = XCreateGC(display, window, 0, nullptr);
    gc_ZERO = XCreateGC(display, window, 0, nullptr);
    gc_UNINITIALIZED = XCreateGC(display, window, 0, nullptr);
    gc_XXX = XCreateGC(display, window, 0, nullptr);
    gc_HIZ = XCreateGC(display, window, 0, nullptr);
    gc_BOLD = XCreateGC(display, window, 0, nullptr);
    XSetBackground(display, gc_BOLD, background);
    XSetForeground(display, gc_BOLD, foreground);
    XSetFunction(display, gc_BOLD, GXcopy);
    XSetLineAttributes(display, gc_BOLD, 2, LineSolid, CapButt, JoinBevel);

    struct ValueColor {
        const char* rgb;
        GC gc;
    } const valueColors[5] = {
        {bar_color_ONE, gc_ONE},
        {bar_color_ZERO, gc_ZERO},
        {bar_color_UNINITIALIZED, gc_UNINITIALIZED},
        {bar_color_XXX, gc_XXX},
        {bar_color_HIZ, gc_HIZ},
    };
    for (const ValueColor& v : valueColors) {
        // A colour that cannot be had leaves pixel 0.
        XColor color{};
        XParseColor(display, cm, v.rgb, &color);
        XAllocColor(display, cm, &color);
        XSetBackground(display, v.gc, background);
        XSetForeground(display, v.gc, color.pixel);
        XSetFunction(display, v.gc, GXcopy);
    }

    XSelectInput(display, window,
                 KeyPressMask | ButtonPressMask | ButtonReleaseMask | Button1MotionMask |
                     ExposureMask | StructureNotifyMask);
    XMapRaised(display, window);
    resetView();
    setSubWin();

    waitUntilMapped();
    // Mapped on screen, the server has sent the first exposure by now: it is
    // taken here, so that the run loop's first drawing is the only one.
    XSync(display, False);
    XCheckWindowEvent(display, window, ExposureMask, &event);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        xPixels = attributes.width;
        yPixels = attributes.height;
    }
}

// A window placed off the screen is mapped but never exposed, so the wait
// is for the mapping. It blocks on the connection and leaves every event
// queued for the run loop's passes, as they would have found them.
void Windex::waitUntilMapped()
{
    QueueScan scan{window, false, false};
    for (;;) {
        XEvent ignored;
        XCheckIfEvent(display, &ignored, noteMapping, reinterpret_cast<XPointer>(&scan));
        if (scan.destroyed)
            ownWindowIsDestroyed();
        // An X error (which sets done) ends the wait as well.
        if (scan.mapped || scan.destroyed || done)
            return;
        awaitServer();
    }
}

// The connection becomes readable with the next event, error or reply.
void Windex::awaitServer()
{
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, -1);
}

Windex::~Windex()
{
    if (!display)
        return;
    XFreeGC(display, gc);
    // Destroyed by another client with its DestroyNotify still unread, the
    // window makes this request fail, and the error handler learns so.
    if (!ownWindowWasDestroyed())
        XDestroyWindow(display, window);
    XCloseDisplay(display);
}

// Xlib's closing waits for a reply and reads what the server sent meanwhile,
// and both take memory; ending the connection itself takes none, and the
// server then destroys the window.
void Windex::closeWithoutMemory()
{
    if (display)
        shutdown(ConnectionNumber(display), SHUT_RDWR);
}

float Windex::xScaleF(int x) const
{
    return scaleOnAxis(xPixels, (long long)x - viewXs, (long long)viewXe - viewXs);
}

float Windex::yScaleF(int y) const
{
    return scaleOnAxis(yPixels, (long long)y - viewYs, (long long)viewYe - viewYs);
}

float Windex::wScaleF(int w) const { return scaleOnAxis(xPixels, w, (long long)viewXe - viewXs); }

float Windex::hScaleF(int h) const { return scaleOnAxis(yPixels, h, (long long)viewYe - viewYs); }

int Windex::xScale(int x) { return clampInt(xScaleF(x)); }
int Windex::yScale(int y) { return clampInt(yScaleF(y)); }
int Windex::wScale(int w) { return clampInt(wScaleF(w)); }
int Windex::hScale(int h) { return clampInt(hScaleF(h)); }

void Windex::setView(int xs, int ys, int xe, int ye)
{
    if (xs == xe || ys == ye)
        return;
    viewXs = xs;
    viewYs = ys;
    viewXe = xe;
    viewYe = ye;
}

void Windex::resetView()
{
    viewXs = 0;
    viewYs = 0;
    viewXe = planeMax;
    viewYe = planeMax;
}

void Windex::showView()
{
    std::cerr << "View: " << viewXs << " " << viewYs << " " << viewXe << " " << viewYe << std::endl;
}

void Windex::reviseView(int xa, int ya, int xb, int yb)
{
    if (xPixels == 0 || yPixels == 0)
        return;
    float spanX = float((long long)viewXe - viewXs);
    float spanY = float((long long)viewYe - viewYs);
    int nXs = clampToView(float(viewXs) + spanX * float(xa) / float(xPixels));
    int nYs = clampToView(float(viewYs) + spanY * float(ya) / float(yPixels));
    int nXe = clampToView(float(viewXs) + spanX * float(xb) / float(xPixels));
    int nYe = clampToView(float(viewYs) + spanY * float(yb) / float(yPixels));
    // A view without width or height would map everything onto one point.
    if (nXs == nXe || nYs == nYe)
        return;
    viewXs = nXs;
    viewYs = nYs;
    viewXe = nXe;
    viewYe = nYe;
}

void Windex::subWinToViewWin() { setView(subWinXs, subWinYs, subWinXe, subWinYe); }

void Windex::setSubWin()
{
    int a = int(((long long)viewXe - viewXs) >> 3);
    int b = int(((long long)viewYe - viewYs) >> 3);
    subWinXs = viewXs + 3 * a;
    subWinXe = viewXs + 5 * a;
    subWinYs = viewYs + 3 * b;
    subWinYe = viewYs + 5 * b;
}

void Windex::drawSubWindow()
{
    if (!display)
        return;
    XSetLineAttributes(display, gc, 0, LineOnOffDash, CapRound, JoinRound);
    XSetFunction(display, gc, GXxor);
    XSetForeground(display, gc, subwin);
    drawRectangle(subWinXs, subWinYs, subWinXe - subWinXs, subWinYe - subWinYs);
    XSetLineAttributes(display, gc, 0, LineSolid, CapRound, JoinRound);
    XSetFunction(display, gc, GXcopy);
    XSetForeground(display, gc, foreground);
}

void Windex::setCursor(int which)
{
    if (!display || which < 0 || which > 9)
        return;
    if (!madeCursors[which]) {
        // Codes that share a glyph share its cursor.
        for (int i = 0; i < 10; i++)
            if (madeCursors[i] && cursor_shape[i] == cursor_shape[which])
                madeCursors[which] = madeCursors[i];
        if (!madeCursors[which])
            madeCursors[which] = XCreateFontCursor(display, (unsigned)cursor_shape[which]);
    }
    XDefineCursor(display, window, madeCursors[which]);
}

// The pixel box of a schematic rectangle, extents made positive and clipped
// to the band around the window; false when nothing of it is left.
bool Windex::pixelBox(int xs, int ys, int w, int h, bool emptyDraws, int box[4]) const
{
    long long x0 = truncBounded(xScaleF(xs));
    long long y0 = truncBounded(yScaleF(ys));
    long long bw = truncBounded(wScaleF(w));
    long long bh = truncBounded(hScaleF(h));
    if (!emptyDraws && (bw == 0 || bh == 0))
        return false;
    makeExtentPositive(x0, bw);
    makeExtentPositive(y0, bh);
    long long x1 = x0 + bw, y1 = y0 + bh;
    if (!clipSpan(x0, x1, -clipMargin, xPixels + clipMargin) ||
        !clipSpan(y0, y1, -clipMargin, yPixels + clipMargin))
        return false;
    box[0] = int(x0);
    box[1] = int(y0);
    box[2] = int(x1 - x0);
    box[3] = int(y1 - y0);
    return true;
}

void Windex::clear()
{
    if (display)
        XClearArea(display, window, 0, 0, 0, 0, False);
}

void Windex::clearArea(int xs, int ys, int w, int h)
{
    int b[4];
    // A zero width or height would clear to the window's edge.
    if (display && pixelBox(xs, ys, w, h, false, b) && b[2] > 0 && b[3] > 0)
        XClearArea(display, window, b[0], b[1], (unsigned)b[2], (unsigned)b[3], False);
}

void Windex::lineWith(GC g, int xs, int ys, int xe, int ye)
{
    if (!display)
        return;
    double x0 = double(truncBounded(xScaleF(xs))), y0 = double(truncBounded(yScaleF(ys)));
    double x1 = double(truncBounded(xScaleF(xe))), y1 = double(truncBounded(yScaleF(ye)));
    if (!clipSegment(x0, y0, x1, y1, double(-clipMargin), double(xPixels + clipMargin),
                     double(yPixels + clipMargin)))
        return;
    XDrawLine(display, window, g, int(x0), int(y0), int(x1), int(y1));
}

void Windex::drawLine(int xs, int ys, int xe, int ye) { lineWith(gc, xs, ys, xe, ye); }

void Windex::drawLine_BOLD(int xs, int ys, int xe, int ye) { lineWith(gc_BOLD, xs, ys, xe, ye); }

void Windex::drawRectangle(int xs, int ys, int w, int h)
{
    int b[4];
    if (display && pixelBox(xs, ys, w, h, true, b))
        XDrawRectangle(display, window, gc, b[0], b[1], (unsigned)b[2], (unsigned)b[3]);
}

void Windex::arcWith(GC g, bool filled, int xs, int ys, int w, int h, int angle1, int angle2)
{
    if (!display)
        return;
    long long x0 = truncBounded(xScaleF(xs)), y0 = truncBounded(yScaleF(ys));
    long long bw = truncBounded(wScaleF(w)), bh = truncBounded(hScaleF(h));
    makeExtentPositive(x0, bw);
    makeExtentPositive(y0, bh);
    // An arc cannot be cut to the window without changing its shape: one
    // that does not fit X's coordinates is left out.
    if (x0 < SHRT_MIN || y0 < SHRT_MIN || x0 + bw > SHRT_MAX || y0 + bh > SHRT_MAX)
        return;
    if (filled)
        XFillArc(display, window, g, int(x0), int(y0), (unsigned)bw, (unsigned)bh, angle1, angle2);
    else
        XDrawArc(display, window, g, int(x0), int(y0), (unsigned)bw, (unsigned)bh, angle1, angle2);
}

void Windex::drawCircle(int xs, int ys, int w, int h, int angle1, int angle2)
{
    arcWith(gc, false, xs, ys, w, h, angle1, angle2);
}

void Windex::drawFilledCircle(int xs, int ys, int w, int h, int angle1, int angle2)
{
    arcWith(gc_ZERO, true, xs, ys, w, h, angle1, angle2);
}

void Windex::fillBox(GC g, int xs, int ys, int w, int h)
{
    int b[4];
    if (display && pixelBox(xs, ys, w, h, false, b) && b[2] > 0 && b[3] > 0)
        XFillRectangle(display, window, g, b[0], b[1], (unsigned)b[2], (unsigned)b[3]);
}

void Windex::drawFilledRectangle(int xs, int ys, int w, int h) { fillBox(gc, xs, ys, w, h); }
void Windex::drawFilledRectangle_ONE(int xs, int ys, int w, int h)
{
    fillBox(gc_ONE, xs, ys, w, h);
}
void Windex::drawFilledRectangle_ZERO(int xs, int ys, int w, int h)
{
    fillBox(gc_ZERO, xs, ys, w, h);
}
void Windex::drawFilledRectangle_UNINITIALIZED(int xs, int ys, int w, int h)
{
    fillBox(gc_UNINITIALIZED, xs, ys, w, h);
}
void Windex::drawFilledRectangle_XXX(int xs, int ys, int w, int h)
{
    fillBox(gc_XXX, xs, ys, w, h);
}
void Windex::drawFilledRectangle_HIZ(int xs, int ys, int w, int h)
{
    fillBox(gc_HIZ, xs, ys, w, h);
}

void Windex::drawText(int x, int y, const char* s)
{
    if (!display || !s)
        return;
    long long px = truncBounded(xScaleF(x)), py = truncBounded(yScaleF(y));
    // Beyond these bounds no glyph of a short label can reach the window.
    if (px < -textReach || px > xPixels + clipMargin || py < -clipMargin ||
        py > yPixels + textReach)
        return;
    XDrawImageString(display, window, gc, int(px), int(py), s, int(std::strlen(s)));
}

void Windex::drawTimeAndQueue(unsigned long t, int q, int s)
{
    char text[80];
    std::snprintf(text, sizeof text, "T=%lu Q=%d S=%d        ", t, q, s);
    drawText(int(viewXs + ((long long)viewXe - viewXs) / 32),
             int(viewYs + ((long long)viewYe - viewYs) / 32), text);
}

// The window object: the X connection, colours, the foreground graphics
// context (those of the value fills and of bold lines are Window.cpp's
// own), the view that maps schematic coordinates onto pixels, the
// sub-window, the mouse state, the drawing primitives and the reading of
// window events, the window manager's close request among them, and what
// the X errors need to know of the window's destruction. Without a display
// every primitive does nothing.
#ifndef WINDOW_H
#define WINDOW_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// View and sub-window edges stay within +-viewLimit, so that the difference
// of any two edges fits an int.
const int viewLimit = (1 << 30) - 1;

// A view coordinate computed in float, truncated and kept within +-viewLimit.
int clampToView(float f);

class Windex {
public:
    Display* display;  // null when headless
    Window window;
    GC gc;
    XSizeHints hint;
    int screen;
    unsigned long foreground;
    unsigned long background;
    unsigned long subwin;  // sub-window pixel XOR background
    XEvent event;
    static int cursor_shape[10];
    int xPixels, yPixels;
    int viewXs, viewYs, viewXe, viewYe;
    int subWinXs, subWinYs, subWinXe, subWinYe;
    XRectangle clips[16];
    int numClips;
    // The mouse: the sub-window handle picked up (0 for none), the last drag
    // position, the first corner of a classic-mode zoom.
    int panState;
    int lastPanX, lastPanY;
    int viewXlast, viewYlast;

    explicit Windex(const char* labelString);
    ~Windex();
    // Ends the connection, and so the window, when memory has run out; the
    // program ends next, and nothing may be drawn any more.
    void closeWithoutMemory();
    Windex(const Windex&) = delete;
    Windex& operator=(const Windex&) = delete;

    // Schematic to pixels in the current view.
    int xScale(int x);
    int yScale(int y);
    int wScale(int w);
    int hScale(int h);

    void setView(int xs, int ys, int xe, int ye);
    void resetView();
    void showView();
    void reviseView(int xa, int ya, int xb, int yb);
    void subWinToViewWin();

    void setSubWin();
    void drawSubWindow();
    void setCursor(int which);

    void clear();
    void clearArea(int xs, int ys, int w, int h);
    void drawLine(int xs, int ys, int xe, int ye);
    void drawLine_BOLD(int xs, int ys, int xe, int ye);
    void drawRectangle(int xs, int ys, int w, int h);
    void drawCircle(int xs, int ys, int w, int h, int angle1, int angle2);
    void drawFilledRectangle(int xs, int ys, int w, int h);
    void drawFilledRectangle_ONE(int xs, int ys, int w, int h);
    void drawFilledRectangle_ZERO(int xs, int ys, int w, int h);
    void drawFilledRectangle_UNINITIALIZED(int xs, int ys, int w, int h);
    void drawFilledRectangle_XXX(int xs, int ys, int w, int h);
    void drawFilledRectangle_HIZ(int xs, int ys, int w, int h);
    void drawFilledCircle(int xs, int ys, int w, int h, int angle1, int angle2);
    void drawText(int x, int y, const char* s);
    void drawTimeAndQueue(unsigned long t, int q, int s);

    void checkEvent(int& eventType, int& keyChar);
    // Sleeps until checkEvent has an event to take, or done is set.
    void waitForEvent();
    void repaint();
    int pointInSubWindow(int x, int y);
    void adjustSubWindow(int state, int xn, int yn, int xo, int yo);

private:
    Cursor madeCursors[10];  // one font cursor per handle code, made on first use
    Atom wmProtocols;        // the window manager's messages to the window
    Atom wmDeleteWindow;     // among them its close request

    float xScaleF(int x) const;
    float yScaleF(int y) const;
    float wScaleF(int w) const;
    float hScaleF(int h) const;
    bool pixelBox(int xs, int ys, int w, int h, bool emptyDraws, int box[4]) const;
    void fillBox(GC g, int xs, int ys, int w, int h);
    void lineWith(GC g, int xs, int ys, int xe, int ye);
    void arcWith(GC g, bool filled, int xs, int ys, int w, int h, int angle1, int angle2);
    void openWindow(const char* windowName, const char* labelString);
    void waitUntilMapped();
    void awaitServer();
    bool isCloseRequest(const XClientMessageEvent& e) const;
};

// X error handlers: a protocol error ends the run and is told after it; a
// lost connection ends the program.
int catchError(Display* display, XErrorEvent* error);
[[noreturn]] int catchIOError(Display* display);
// The program's window, and its destruction by another client: the errors
// of the requests that reached the window after it are not told, and
// nothing more is sent to it.
void watchErrorsAbout(Window window);
void ownWindowIsDestroyed();
bool ownWindowWasDestroyed();

#endif

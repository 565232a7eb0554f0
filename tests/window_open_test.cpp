// Opening the window: title, geometry and size hints, colours, no server,
// and the endings that come from outside: X errors, a lost connection, the
// window destroyed by another client and the window manager's close request.
#include <gtest/gtest.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include "RunProgram.h"
#include "XPicture.h"
#include "WindowSession.h"
#include "XServer.h"

namespace {

// What the builds of the two test circuits write before the run.
const std::string basicCounts = "There are 4 components.\nThere are 3 signals.\n";
const std::string busyCounts = "There are 2 components.\nThere are 3 signals.\n";

class WindowOpen : public WindowSession {
protected:
    void start(const std::string& title, const std::vector<std::string>& options,
               const std::string& circuit = "window_basic")
    {
        std::vector<std::string> argv{circuitPath(circuit)};
        argv.insert(argv.end(), options.begin(), options.end());
        WindowSession::start(argv, title);
    }

    XWindowAttributes attributes()
    {
        XWindowAttributes a;
        XGetWindowAttributes(x->display, window, &a);
        return a;
    }

    // Another run of a circuit in the session's server, titled with its label.
    void startAgain(const std::string& label, const std::vector<std::string>& options,
                    const std::string& circuit)
    {
        std::vector<std::string> argv{circuitPath(circuit)};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.insert(argv.end(), {"-W", label});
        startProgram(argv, windowName(label));
    }

    // Xlib numbers a client's resources in the order they are made, and the
    // program makes its cursors after its window: every id just above the
    // window's is freed as a cursor, which frees the program's cursors and
    // nothing else (the server refuses the ids of other kinds).
    void freeProgramCursors()
    {
        for (XID id = window + 1; id <= window + 64; ++id)
            XFreeCursor(x->display, id);
        XSync(x->display, False);
    }

    // A client message to the window, sent as a window manager sends one.
    void sendProtocolMessage(const char* messageType, const char* protocol)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(x->display, messageType, False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(x->display, protocol, False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(x->display, window, False, NoEventMask, &e);
        XSync(x->display, False);
    }

    // The title can be found before the size hints are set: wait for them.
    long hintFlags()
    {
        XSizeHints hints;
        long supplied = 0;
        if (!waitUntil(
                [&] { return XGetWMNormalHints(x->display, window, &hints, &supplied) != 0; },
                5000))
            return -1;
        return hints.flags;
    }
};

}  // namespace

TEST_F(WindowOpen, DefaultWindowTitleSizeAndHints)
{
    start(windowName(), {});
    XWindowAttributes a = attributes();
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 25);
    EXPECT_EQ(a.width, 1025);
    EXPECT_EQ(a.height, 825);
    EXPECT_EQ(a.border_width, 5);
    EXPECT_EQ(hintFlags(), PPosition | PSize);
    char* iconName = nullptr;
    ASSERT_TRUE(XGetIconName(x->display, window, &iconName));
    EXPECT_STREQ(iconName, windowTitle);
    XFree(iconName);
    finish();
}

TEST_F(WindowOpen, GeometryOption)
{
    struct Case {
        const char* geometry;
        int x, y, w, h;
        long flags;
    } const cases[] = {
        {"600x400+10+20", 10, 20, 600, 400, USPosition | USSize | PPosition | PSize},
        // Negative offsets count from the right and bottom; their flag bits
        // would claim minimum and maximum sizes and are not passed on.
        {"300x200-10-10", 1280 - 300 - 10 - 10, 1024 - 200 - 10 - 10, 300, 200,
         USPosition | USSize | PPosition | PSize},
        // A zero size falls back to the default size.
        {"0x0+10+20", 10, 20, 1025, 825, USPosition | USSize | PPosition | PSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.geometry);
        std::string label = std::string("g") + c.geometry;
        start(windowName(label), {"-g", c.geometry, "-W", label});
        XWindowAttributes a = attributes();
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(a.width, c.w);
        EXPECT_EQ(a.height, c.h);
        EXPECT_EQ(hintFlags(), c.flags);
        finish();
        program.reset();
        x.reset();
    }
}

TEST_F(WindowOpen, ColourOptions)
{
    // -c 0 0 1: an almost black background (1 * 256 in a 16-bit channel);
    // -C 255 0 0 gives 65280 for red; -S 0 0 255 a blue sub-window frame.
    start(windowName("colours"),
          {"-c", "0", "0", "1", "-C", "255", "0", "0", "-S", "0", "0", "255", "-W", "colours"});
    XView v;
    EXPECT_TRUE(waitUntil([&] { return x->pixel(window, 5, 819) == 0x000001; }));
    XBox aa = gridCell(0, 0, 2);
    XBox sw = paneBox(v, aa.x, aa.y, aa.w, aa.h);
    EXPECT_TRUE(waitUntil([&] { return x->pixel(window, sw.x, sw.cy()) == 0xFF0000; }));
    // The frame is drawn as (colour XOR background) XOR background.
    int top = yPixel(v, 6291453), left = xPixel(v, 6291453) + 8, right = xPixel(v, 10485755) - 8;
    EXPECT_TRUE(waitUntil(
        [&] { return x->countColour(window, left, top, right - left, 1, 0x0000FF) > 0; }));
    finish();
}

TEST_F(WindowOpen, ProtocolErrorEndsTheRunAndIsTold)
{
    // Another client frees the program's cursors; the next button press
    // sets the arrow cursor on the window again, and that request fails.
    // Idle, the error may be read while the loop waits for the server; busy,
    // the time line is drawn every cycle. A few runs of each, as the moment
    // the error is read varies.
    struct Case {
        const char* circuit;
        std::vector<std::string> options;
        std::string counts;
    } const cases[] = {
        {"window_basic", {}, basicCounts},
        {"window_busy", {"-t"}, busyCounts},
    };
    startServer();
    if (IsSkipped())
        return;
    char text[256];
    XGetErrorText(x->display, BadCursor, text, sizeof text);
    const std::string told = "X Window error: " + std::string(text) + " (request code " +
                             std::to_string(X_ChangeWindowAttributes) + ")\n";
    for (const Case& c : cases)
        for (int run = 0; run < 3; ++run) {
            std::string label = "error" + std::string(c.circuit) + std::to_string(run);
            SCOPED_TRACE(label);
            startAgain(label, c.options, c.circuit);
            freeProgramCursors();
            ASSERT_TRUE(x->xdotool(
                {"mousemove", "--window", std::to_string(window), "5", "5", "click", "1"}));
            EXPECT_EQ(program->wait(), 1);
            EXPECT_EQ(program->err(), c.counts + told);
            program.reset();
        }
}

TEST_F(WindowOpen, DestroyedByAnotherClientEndsTheRunAsF10)
{
    // The window destroyed with XDestroyWindow: the drawing requests that
    // still reach it fail, and that is part of the same quiet ending. With
    // the time line on, window_busy draws a text every cycle; with the
    // server held while the window is destroyed, the texts sent meanwhile
    // certainly fail. Without it, the window is destroyed as soon as it is
    // mapped, while the first picture may still be drawn.
    struct Case {
        const char* name;
        const char* circuit;
        std::vector<std::string> options;
        bool afterTimeLine;
        bool grabbed;
        std::string counts;
    } const cases[] = {
        {"timeline", "window_busy", {"-t"}, true, false, busyCounts},
        {"grabbed", "window_busy", {"-t"}, true, true, busyCounts},
        {"mapped", "window_basic", {}, false, false, basicCounts},
    };
    startServer();
    if (IsSkipped())
        return;
    for (const Case& c : cases)
        for (int run = 0; run < 3; ++run) {
            std::string label = "destroyed" + std::string(c.name) + std::to_string(run);
            SCOPED_TRACE(label);
            startAgain(label, c.options, c.circuit);
            // The time line shows (at 1/32 of the view) once the run is cycling.
            if (c.afterTimeLine) {
                ASSERT_TRUE(waitUntil(
                    [&] { return x->countColour(window, 32, 10, 120, 20, 0x000000) > 0; }));
            }
            if (c.grabbed) {
                XGrabServer(x->display);
                XSync(x->display, False);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            XDestroyWindow(x->display, window);
            if (c.grabbed)
                XUngrabServer(x->display);
            XSync(x->display, False);
            EXPECT_EQ(program->wait(), 0);
            EXPECT_EQ(program->err(), c.counts);
            program.reset();
        }
}

TEST_F(WindowOpen, CloseRequestEndsTheRunAsF10)
{
    // The window manager reads the protocols the window takes part in and,
    // for its close button, sends the close request as a client message.
    // Running idle, halted (the wait for an event must see the message) and
    // drawing every cycle.
    struct Case {
        const char* name;
        const char* circuit;
        std::vector<std::string> options;
        std::string counts;
    } const cases[] = {
        {"idle", "window_basic", {}, basicCounts},
        {"halted", "window_basic", {"-K", "3"}, basicCounts},
        {"busy", "window_busy", {"-t"}, busyCounts},
    };
    startServer();
    if (IsSkipped())
        return;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAgain(std::string("close") + c.name, c.options, c.circuit);
        Atom* protocols = nullptr;
        int count = 0;
        ASSERT_TRUE(XGetWMProtocols(x->display, window, &protocols, &count));
        ASSERT_EQ(count, 1);
        EXPECT_EQ(protocols[0], XInternAtom(x->display, "WM_DELETE_WINDOW", False));
        XFree(protocols);
        sendProtocolMessage("WM_PROTOCOLS", "WM_DELETE_WINDOW");
        EXPECT_EQ(program->wait(), 0);
        EXPECT_EQ(program->err(), c.counts);
        program.reset();
    }
}

TEST_F(WindowOpen, OtherClientMessagesLeaveTheRunGoing)
{
    // Another protocol of the window manager, and the close atom in a
    // message of another type. The key sent after them is reported once
    // they have been handled, and the run still goes on until F10.
    start(windowName("messages"), {"-W", "messages"});
    sendProtocolMessage("WM_PROTOCOLS", "WM_TAKE_FOCUS");
    sendProtocolMessage("WM_CHANGE_STATE", "WM_DELETE_WINDOW");
    ASSERT_TRUE(x->xdotool({"key", "z"}));
    const std::string keyLine = "Keyboard input:  Character (char=z,int=122) with no corresponding "
                                "component activation defined.\n";
    EXPECT_TRUE(waitUntil([&] { return program->err().find(keyLine) != std::string::npos; }));
    EXPECT_TRUE(program->running());
    finish();
    EXPECT_EQ(program->err(), basicCounts + keyLine);
}

TEST_F(WindowOpen, LostConnectionIsTold)
{
    // The client killed through its window, and the server ended.
    for (bool killClient : {true, false}) {
        SCOPED_TRACE(killClient ? "windowkill" : "server ended");
        start(windowName("lost"), {"-W", "lost"});
        if (killClient)
            ASSERT_TRUE(x->xdotool({"windowkill", std::to_string(window)}));
        else
            x.reset();
        EXPECT_EQ(program->wait(), 1);
        EXPECT_EQ(program->err(),
                  "There are 4 components.\nThere are 3 signals.\nX Window connection lost\n");
        program.reset();
        x.reset();
    }
}

TEST_F(WindowOpen, WindowOffTheScreenStillStartsTheRun)
{
    // Wholly off the 1280 x 1024 screen, past its right and bottom edges or
    // (negative offsets) past its left and top: mapped, never exposed.
    for (const char* geometry : {"100x100+5000+5000", "100x100-5000-5000"}) {
        SCOPED_TRACE(geometry);
        std::string label = std::string("off") + geometry;
        start(windowName(label), {"-g", geometry, "-W", label});
        // A key sent as soon as the window is mapped reaches the run.
        ASSERT_TRUE(x->xdotool({"key", "z"}));
        finish();
        EXPECT_EQ(program->err(), "There are 4 components.\nThere are 3 signals.\n"
                                  "Keyboard input:  Character (char=z,int=122) with no "
                                  "corresponding component activation defined.\n");
        program.reset();
        x.reset();
    }
}

TEST(WindowOffTheScreen, EarlyExitAndStopTimeEndTheRun)
{
    XServer x;
    if (!x.ok())
        GTEST_SKIP() << "no Xvfb";
    const std::string counts = "There are 1 components.\nThere are 3 signals.\n";
    XProgram early({circuitPath("kernel_osc"), "-E", "-g", "100x100+5000+5000"});
    EXPECT_EQ(early.wait(), 0);
    EXPECT_EQ(early.err(), counts);

    // Nothing is exposed, so the oscillator is painted as without a window:
    // once by the first drawing, then at every change up to the stop time
    // (XXX at 7, ZERO at 10, ..., ONE at 100).
    XProgram timed({circuitPath("kernel_osc"), "-T", "100", "-g", "100x100+5000+5000"});
    EXPECT_EQ(timed.wait(), 0);
    std::string paints = "paint t=0 v=UNINITIALIZED\nkey t=0\npaint t=0 v=UNINITIALIZED\n";
    for (int k = 1; 10 * k <= 100; ++k)
        paints += "paint t=" + std::to_string(10 * k - 3) +
                  " v=XXX\npaint t=" + std::to_string(10 * k) + (k % 2 ? " v=ZERO\n" : " v=ONE\n");
    EXPECT_EQ(timed.err(), counts + paints);
}

TEST_F(WindowOpen, DestroyedWindowEndsTheRunAsF10)
{
    // Without the time line nothing is drawn while the values stand still:
    // the window's destruction itself must end the run, halted and slowed
    // down as well, with no failed drawing to end it. So the window is
    // closed once the picture stands: the probe's pane at ZERO, or, halted,
    // the first picture's last part, the sub-window frame.
    struct Case {
        std::vector<std::string> options;
        bool halted;
    } const cases[] = {{{}, false}, {{"-K", "3"}, true}, {{"-K", "00000"}, false}};
    XView v;
    XBox bb = gridCell(1, 1, 2);
    XBox probe = paneBox(v, bb.x, bb.y, bb.w, bb.h);
    for (const Case& c : cases) {
        std::string label = "closed";
        for (const std::string& o : c.options)
            label += o;
        SCOPED_TRACE(label);
        std::vector<std::string> argv = c.options;
        argv.insert(argv.end(), {"-W", label});
        start(windowName(label), argv);
        ASSERT_TRUE(waitUntil([&] {
            return c.halted ? x->pixel(window, xPixel(v, 7340031), yPixel(v, 6291453)) == 0xFF0000
                            : x->pixel(window, probe.cx(), probe.cy()) == 0xF0FFF0;
        }));
        ASSERT_TRUE(x->xdotool({"windowclose", std::to_string(window)}));
        EXPECT_EQ(program->wait(), 0);
        EXPECT_EQ(program->err(), "There are 4 components.\nThere are 3 signals.\n");
        program.reset();
        x.reset();
    }
}

TEST_F(WindowOpen, PanesTooThinToSeeClearNothing)
{
    // Each of the 400 slices above has a pane less than a pixel high; a clear
    // of height 0 would reach down to the window's bottom edge over the pane
    // of the probe at ba.
    start(windowName("thin"), {"-W", "thin"}, "window_thin");
    XView v;
    XBox ba = gridCell(1, 0, 2);
    ba.w = 16777215;
    XBox pane = paneBox(v, ba.x, ba.y, ba.w, ba.h);
    EXPECT_TRUE(waitUntil([&] { return x->pixel(window, pane.cx(), pane.cy()) == 0x008000; }));
    finish();
}

TEST(WindowNoServer, RunGoesOnWithoutAWindow)
{
    RunResult r = runCircuit("window_basic", {"-T", "100"}, {"DISPLAY=:4093"});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("\nUnable to open X Window\n"), std::string::npos) << r.err;
}

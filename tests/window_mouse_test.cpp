// The view in a private X server: the sub-window dragged and zoomed into,
// the classic zoom, -z zooms (deep, inverted, empty) and exposure.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "RunProgram.h"
#include "XPicture.h"
#include "WindowSession.h"
#include "XServer.h"

namespace {

const unsigned long white = 0xFFFFFF, red = 0xFF0000;
const unsigned long zeroColour = 0xF0FFF0, oneColour = 0x008000;
const int planeEnd = 16777215;

class WindowMouse : public WindowSession {
protected:
    XView view;
    XBox bb = gridCell(1, 1, 2);  // the probe of the switch in window_basic

    void start(const std::string& label, const std::vector<std::string>& options = {})
    {
        std::vector<std::string> argv{circuitPath("window_basic"), "-W", label};
        argv.insert(argv.end(), options.begin(), options.end());
        WindowSession::start(argv, windowName(label));
    }

    bool colourAt(int px, int py, unsigned long rgb)
    {
        return waitUntil([&] { return x->pixel(window, px, py) == rgb; });
    }

    bool probeShows(const XView& v, unsigned long rgb)
    {
        XBox p = paneBox(v, bb.x, bb.y, bb.w, bb.h);
        return colourAt(p.cx(), p.cy(), rgb);
    }

    // Red pixels along the top edge of a sub-window (schematic rectangle).
    int frameTop(const XView& v, int xs, int ys, int xe)
    {
        int left = xPixel(v, xs) + 8, right = xPixel(v, xe) - 8, top = yPixel(v, ys);
        return x->countColour(window, left, top, right - left, 1, red);
    }

    bool mouse(const std::vector<std::string>& args)
    {
        std::vector<std::string> a;
        for (const std::string& s : args) {
            a.push_back(s);
            if (s == "mousemove") {
                a.push_back("--window");
                a.push_back(std::to_string(window));
            }
        }
        return x->xdotool(a);
    }

    void expectEverywhere(unsigned long rgb)
    {
        for (auto p : {std::pair<int, int>{5, 5}, {1019, 5}, {512, 412}, {5, 819}, {1019, 819}})
            EXPECT_TRUE(colourAt(p.first, p.second, rgb)) << p.first << "," << p.second;
    }
};

// The sub-window starts at 3/8 to 5/8 of the view.
struct SubWindow {
    int xs = 6291453, ys = 6291453, xe = 10485755, ye = 10485755;
};

}  // namespace

TEST_F(WindowMouse, DraggedSubWindowBecomesTheViewAndRightButtonResets)
{
    start("drag");
    ASSERT_TRUE(probeShows(view, zeroColour));
    SubWindow s;
    EXPECT_TRUE(waitUntil([&] { return frameTop(view, s.xs, s.ys, s.xe) > 0; }));

    // Picked up in its middle band and moved by (200, 150) pixels, over the probe.
    ASSERT_TRUE(mouse(
        {"mousemove", "512", "412", "mousedown", "1", "mousemove", "712", "562", "mouseup", "1"}));
    float dx = float(planeEnd) * float(200) / float(view.xPixels);
    float dy = float(planeEnd) * float(150) / float(view.yPixels);
    SubWindow m;
    m.xs = int(float(s.xs) + dx);
    m.xe = int(float(s.xe) + dx);
    m.ys = int(float(s.ys) + dy);
    m.ye = int(float(s.ye) + dy);
    EXPECT_TRUE(waitUntil([&] {
        return frameTop(view, m.xs, m.ys, m.xe) > 0 && frameTop(view, s.xs, s.ys, s.xe) == 0;
    }));

    // Middle button: the sub-window becomes the view.
    ASSERT_TRUE(mouse({"mousemove", "20", "20", "click", "2"}));
    XView zoom = view;
    zoom.xs = m.xs;
    zoom.ys = m.ys;
    zoom.xe = m.xe;
    zoom.ye = m.ye;
    EXPECT_TRUE(probeShows(zoom, zeroColour));
    ASSERT_TRUE(x->xdotool({"key", "a"}));
    EXPECT_TRUE(probeShows(zoom, oneColour));

    // Right button: the whole plane, the sub-window back in the middle.
    ASSERT_TRUE(mouse({"click", "3"}));
    EXPECT_TRUE(probeShows(view, oneColour));
    EXPECT_TRUE(waitUntil([&] { return frameTop(view, s.xs, s.ys, s.xe) > 0; }));
    finish();
}

TEST_F(WindowMouse, ClassicModeZoomsBetweenLeftAndRightPress)
{
    start("classic");
    ASSERT_TRUE(probeShows(view, zeroColour));
    ASSERT_TRUE(x->xdotool({"key", "F9"}));
    XBox p = paneBox(view, bb.x, bb.y, bb.w, bb.h);
    std::string xa = std::to_string(p.x + 4), ya = std::to_string(p.y + 4);
    std::string xb = std::to_string(p.x + p.w - 4), yb = std::to_string(p.y + p.h - 4);
    // A drag in classic mode holds no handle.
    ASSERT_TRUE(mouse({"mousemove", xa, ya, "mousedown", "1", "mousemove", xb, yb, "mouseup", "1",
                       "click", "3"}));
    expectEverywhere(zeroColour);
    ASSERT_TRUE(mouse({"click", "2"}));
    EXPECT_TRUE(probeShows(view, zeroColour));
    SubWindow s;
    EXPECT_TRUE(waitUntil([&] { return frameTop(view, s.xs, s.ys, s.xe) > 0; }));
    finish();
}

TEST_F(WindowMouse, DeepZoomFillsTheWindowWithThePane)
{
    // One pixel of the default picture, inside the probe's pane, blown up to
    // the whole window: the pane's box lies far beyond 16-bit coordinates.
    XBox p = paneBox(view, bb.x, bb.y, bb.w, bb.h);
    std::string cx = std::to_string(p.cx()), cy = std::to_string(p.cy());
    std::string cx1 = std::to_string(p.cx() + 1), cy1 = std::to_string(p.cy() + 1);
    start("deep", {"-z", cx, cy, cx1, cy1});
    expectEverywhere(zeroColour);
    ASSERT_TRUE(x->xdotool({"key", "a"}));
    expectEverywhere(oneColour);
    finish();
}

TEST_F(WindowMouse, ReversedZoomCornersMirrorThePicture)
{
    start("mirror", {"-z", "1025", "825", "0", "0"});
    XView mirrored = zoomed(view, 1025, 825, 0, 0);
    EXPECT_GT(mirrored.xs, mirrored.xe);
    EXPECT_TRUE(probeShows(mirrored, zeroColour));
    finish();
}

TEST_F(WindowMouse, ZoomWithoutWidthOrHeightKeepsTheView)
{
    start("flat", {"-z", "5", "5", "5", "500"});
    EXPECT_TRUE(probeShows(view, zeroColour));
    ASSERT_TRUE(mouse({"key", "F9"}));
    // Classic zoom onto a single point: refused as well.
    ASSERT_TRUE(mouse({"mousemove", "300", "300", "click", "1", "click", "3"}));
    ASSERT_TRUE(x->xdotool({"key", "a"}));
    EXPECT_TRUE(probeShows(view, oneColour));
    finish();
}

TEST_F(WindowMouse, StartKeysApplyBeforeTheFirstPicture)
{
    // -F 2 turns the interconnecting lines off before anything is drawn;
    // the first picture still has its sub-window frame.
    start("startkeys", {"-F", "2"});
    ASSERT_TRUE(probeShows(view, zeroColour));
    SubWindow s;
    EXPECT_TRUE(waitUntil([&] { return frameTop(view, s.xs, s.ys, s.xe) > 0; }));
    XBox aa = gridCell(0, 0, 2);
    int lineX = xPixel(view, aa.w) - 10, lineY = yPixel(view, aa.h / 2);
    EXPECT_EQ(x->countColour(window, lineX, lineY - 2, 20, 5, 0x000000), 0);
    finish();
}

TEST_F(WindowMouse, ExposureRepaintsTheUncoveredPart)
{
    start("expose");
    XBox p = paneBox(view, bb.x, bb.y, bb.w, bb.h);
    ASSERT_TRUE(probeShows(view, zeroColour));
    Window cover = x->cover(window, p.x - 20, p.y - 20, p.w + 40, p.h + 40);
    EXPECT_TRUE(colourAt(p.cx(), p.cy(), 0x000000));
    x->uncover(cover);
    EXPECT_TRUE(colourAt(p.cx(), p.cy(), zeroColour));
    EXPECT_TRUE(colourAt(p.x - 10, p.cy(), white));
    finish();
}

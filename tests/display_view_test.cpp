// View arithmetic of a window without a display: scaling, zooms, the
// sub-window and its handles.
#include <gtest/gtest.h>
#include <string>
#include "Window.h"
#include "WindowTitle.h"
#include "cmdLine.h"

namespace {

// Last coordinate of the schematic plane; a new window's view runs from 0 to it on both axes.
const int planeEnd = 16777215;

// Each test gets a fresh window and may change its view and sub-window freely, since TearDown
// deletes it.
class DisplayView : public ::testing::Test {
protected:
    Windex* w = nullptr;
    void SetUp() override
    {
        // Cleared before the window is built, so the window has no display, as the first test
        // checks.
        useXDisplay = 0;
        w = new Windex(windowTitle);
    }
    void TearDown() override { delete w; }

    // Checks all four view corners at once. In a mirrored view an end corner may lie below its
    // start.
    void expectView(int xs, int ys, int xe, int ye)
    {
        EXPECT_EQ(w->viewXs, xs);
        EXPECT_EQ(w->viewYs, ys);
        EXPECT_EQ(w->viewXe, xe);
        EXPECT_EQ(w->viewYe, ye);
    }
};

}  // namespace

TEST_F(DisplayView, WholePlaneMapsOntoTheWindow)
{
    EXPECT_EQ(w->display, nullptr);
    expectView(0, 0, planeEnd, planeEnd);
    // The whole plane maps onto 1025 by 825 pixels, truncated. For example, 8388608 * 1025 /
    // 16777215 is about 512.5, giving 512. A width of 2097151 gives 128.1 columns, so 128, and as
    // a height on 825 rows gives 103.
    EXPECT_EQ(w->xScale(0), 0);
    EXPECT_EQ(w->xScale(planeEnd), 1025);
    EXPECT_EQ(w->yScale(planeEnd), 825);
    EXPECT_EQ(w->xScale(8388608), 512);
    EXPECT_EQ(w->wScale(2097151), 128);
    EXPECT_EQ(w->hScale(2097151), 103);
    // The default sub-window spans three to five eighths of the plane on each axis: 3 * 2097151
    // and 5 * 2097151.
    EXPECT_EQ(w->subWinXs, 6291453);
    EXPECT_EQ(w->subWinYs, 6291453);
    EXPECT_EQ(w->subWinXe, 10485755);
    EXPECT_EQ(w->subWinYe, 10485755);
}

TEST_F(DisplayView, ZoomToAPixelRectangle)
{
    // Single precision, product before division, truncated: 16777215 * 1025
    // rounds down in a float.
    w->reviseView(0, 0, 1025, 825);
    expectView(0, 0, planeEnd - 1, planeEnd);
    // reviseView zooms relative to the current view, so the view is reset before the next
    // rectangle is applied.
    w->resetView();
    w->reviseView(256, 206, 768, 618);
    expectView(4190211, 4189219, 12570635, 12567659);
    w->resetView();
    expectView(0, 0, planeEnd, planeEnd);
    // Reversed corners give a mirrored view.
    w->reviseView(1025, 825, 0, 0);
    expectView(planeEnd - 1, planeEnd, 0, 0);
    // The view now starts at the right edge, so widths scale to negative pixel counts.
    EXPECT_EQ(w->xScale(planeEnd), 0);
    EXPECT_EQ(w->wScale(2097151), -128);
}

TEST_F(DisplayView, ViewsWithoutWidthOrHeightAreRefused)
{
    // A rectangle, view or sub-window with no width or no height leaves the whole-plane view as it
    // was.
    w->reviseView(5, 5, 5, 5);
    expectView(0, 0, planeEnd, planeEnd);
    w->reviseView(5, 5, 500, 5);
    expectView(0, 0, planeEnd, planeEnd);
    w->setView(10, 10, 10, 20);
    expectView(0, 0, planeEnd, planeEnd);
    w->subWinXe = w->subWinXs;
    w->subWinToViewWin();
    expectView(0, 0, planeEnd, planeEnd);
}

TEST_F(DisplayView, DeepZoomStopsBeforeTheViewCollapses)
{
    // Each one-pixel rectangle narrows the view about a thousandfold, so it would collapse within
    // a few passes without the stop.
    for (int i = 0; i < 12; i++) {
        w->reviseView(512, 412, 513, 413);
        ASSERT_LT(w->viewXs, w->viewXe);
        ASSERT_LT(w->viewYs, w->viewYe);
    }
    EXPECT_LE(w->viewXe - w->viewXs, 16);
    // Positions far outside the view scale without overflowing.
    EXPECT_LE(w->xScale(0), -100000);
    EXPECT_GE(w->xScale(planeEnd), 100000);
    EXPECT_EQ(w->xScale(w->viewXs), 0);
}

TEST_F(DisplayView, ZoomsFarBeyondThePlaneStayInRange)
{
    // A rectangle far outside the window widens the view on each pass; its corners must stay
    // within 2^30.
    for (int i = 0; i < 6; i++) {
        w->reviseView(-4000000, -4000000, 4000000, 4000000);
        ASSERT_LT(w->viewXs, w->viewXe);
        ASSERT_LT(w->viewYs, w->viewYe);
    }
    EXPECT_GE(w->viewXs, -(1 << 30));
    EXPECT_LE(w->viewXe, 1 << 30);
    EXPECT_EQ(w->xScale(0) >= 0 && w->xScale(0) <= 1025, true);
}

TEST_F(DisplayView, SubWindowFollowsTheView)
{
    w->reviseView(256, 206, 768, 618);
    w->setSubWin();
    // The sub-window is three to five eighths of the view, with each eighth taken by a shift.
    int a = (12570635 - 4190211) >> 3, b = (12567659 - 4189219) >> 3;
    EXPECT_EQ(w->subWinXs, 4190211 + 3 * a);
    EXPECT_EQ(w->subWinXe, 4190211 + 5 * a);
    EXPECT_EQ(w->subWinYs, 4189219 + 3 * b);
    EXPECT_EQ(w->subWinYe, 4189219 + 5 * b);
    w->subWinToViewWin();
    expectView(w->subWinXs, w->subWinYs, w->subWinXe, w->subWinYe);
}

TEST_F(DisplayView, HandlesOfTheSubWindow)
{
    // One schematic unit per pixel; a sub-window 80 pixels wide has bands of 10.
    w->xPixels = 1000;
    w->yPixels = 1000;
    w->setView(0, 0, 1000, 1000);
    w->subWinXs = 100;
    w->subWinYs = 100;
    w->subWinXe = 180;
    w->subWinYe = 180;
    // Codes: 0 outside, 1 the middle, 2 to 4 the top-left corner, top edge and top-right corner, 5
    // and 6 the left and right bands, 7 to 9 the bottom row. Bands are a tenth of the 80 pixels
    // wide, edges included. A corner wins over a side band: (100, 170) is 7, while (100, 169) is
    // 5.
    struct Case {
        int x, y, code;
    } const cases[] = {
        {109, 140, 5}, {110, 140, 1}, {170, 140, 1}, {171, 140, 6}, {99, 140, 0},
        {181, 140, 0}, {100, 100, 2}, {140, 109, 3}, {180, 100, 4}, {100, 170, 7},
        {100, 169, 5}, {140, 180, 8}, {180, 180, 9}, {140, 181, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w->pointInSubWindow(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST_F(DisplayView, DraggingMovesTheEdgesOfTheHandle)
{
    // Plane offsets for a drag of 600 - 500 pixels across and 350 - 400 down, in the same float
    // arithmetic as the zoom.
    float dx = float(planeEnd) * float(100) / float(1025);
    float dy = float(planeEnd) * float(-50) / float(825);
    struct Case {
        int code;
        bool left, top, right, bottom;
    } const cases[] = {
        {0, false, false, false, false},  {1, true, true, true, true},
        {2, true, true, false, false},    {3, false, true, false, false},
        {4, false, true, true, false},    {5, true, false, false, false},
        {6, false, false, true, false},   {7, true, false, false, true},
        {8, false, false, false, true},   {9, false, false, true, true},
        {10, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Restores the default sub-window before each case, since adjustSubWindow moves it in
        // place. Code 10 is unknown and moves nothing.
        w->setSubWin();
        w->adjustSubWindow(c.code, 600, 350, 500, 400);
        EXPECT_EQ(w->subWinXs, c.left ? int(float(6291453) + dx) : 6291453) << c.code;
        EXPECT_EQ(w->subWinYs, c.top ? int(float(6291453) + dy) : 6291453) << c.code;
        EXPECT_EQ(w->subWinXe, c.right ? int(float(10485755) + dx) : 10485755) << c.code;
        EXPECT_EQ(w->subWinYe, c.bottom ? int(float(10485755) + dy) : 10485755) << c.code;
    }
    // Nothing keeps the edges in order.
    w->setSubWin();
    // Dragging the left edge 800 pixels to the right carries it past the right edge.
    w->adjustSubWindow(5, 900, 0, 100, 0);
    EXPECT_GT(w->subWinXs, w->subWinXe);
}

TEST_F(DisplayView, ShowView)
{
    testing::internal::CaptureStderr();
    w->showView();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "View: 0 0 16777215 16777215\n");
}

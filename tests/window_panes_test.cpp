// Probe panes in a private X server: each logic value fills its pane in
// the value's own colour, over a background none of them has.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "RunProgram.h"
#include "XPicture.h"
#include "XServer.h"

TEST(WindowPanes, EachValueFillsInItsColour)
{
    XServer x;
    if (!x.ok())
        GTEST_SKIP() << "no Xvfb";
    XProgram program({circuitPath("window_values"), "-W", "values", "-c", "0", "0", "255"});
    Window window = x.findWindow(windowName("values"));
    ASSERT_NE(window, 0u);
    x.focus(window);
    // ZERO, UNINITIALIZED, XXX, HIZ, ONE on the diagonal.
    const unsigned long colours[] = {0xF0FFF0, 0xFFFFFF, 0xFF8C00, 0xFFEBCD, 0x008000};
    XView view;
    for (int v = 0; v < 5; v++) {
        XBox cell = gridCell(v, v, 5);
        XBox pane = paneBox(view, cell.x, cell.y, cell.w, cell.h);
        EXPECT_TRUE(waitUntil([&] { return x.pixel(window, pane.cx(), pane.cy()) == colours[v]; }))
            << "value " << v << ": " << std::hex << x.pixel(window, pane.cx(), pane.cy());
    }
    ASSERT_TRUE(x.xdotool({"key", "F10"}));
    EXPECT_EQ(program.wait(), 0);
}

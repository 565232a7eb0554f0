// The window driven by keys in a private X server: pane colours, restart,
// display levels, the function-key toggles and the key reports.
#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <memory>
#include <string>
#include "RunProgram.h"
#include "XPicture.h"
#include "WindowSession.h"
#include "XServer.h"

namespace {

const unsigned long white = 0xFFFFFF, black = 0x000000;
const unsigned long zeroColour = 0xF0FFF0, oneColour = 0x008000;

// window_basic: switch at aa, probe of it at bb, module box at ab holding a
// level-2 probe of One; a 2 by 2 grid over the plane.
struct Basic {
    XView view;
    XBox switchPane, probePane, innerPane;
    Basic()
    {
        XBox aa = gridCell(0, 0, 2), ab = gridCell(0, 1, 2), bb = gridCell(1, 1, 2);
        switchPane = paneBox(view, aa.x, aa.y, aa.w, aa.h);
        probePane = paneBox(view, bb.x, bb.y, bb.w, bb.h);
        innerPane = paneBox(view, ab.x, ab.y, ab.w, ab.h);
    }
};

class WindowKeys : public WindowSession {
protected:
    Basic basic;

    void start(const std::string& label)
    {
        startServer();
        if (IsSkipped())
            return;
        ASSERT_TRUE(
            x->bindKeysyms({XK_F20, XK_F21, XK_F24, XK_F25, XK_F27, XK_F29, XK_F33, XK_F35}));
        startProgram({circuitPath("window_basic"), "-W", label}, windowName(label));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(colourAt(basic.probePane.cx(), basic.probePane.cy(), zeroColour));
    }

    bool colourAt(int px, int py, unsigned long rgb)
    {
        return waitUntil([&] { return x->pixel(window, px, py) == rgb; });
    }

    bool key(const std::string& k) { return x->xdotool({"key", k}); }

    int blackIn(int px, int py, int w, int h)
    {
        return x->countColour(window, px, py, w, h, black);
    }

    bool blackAppears(int px, int py, int w, int h)
    {
        return waitUntil([&] { return blackIn(px, py, w, h) > 0; });
    }

    bool blackGoes(int px, int py, int w, int h)
    {
        return waitUntil([&] { return blackIn(px, py, w, h) == 0; });
    }
};

}  // namespace

TEST_F(WindowKeys, SwitchKeyFlipsPanesAndF1RestoresTheStart)
{
    start("keys");
    const XBox& sw = basic.switchPane;
    const XBox& pr = basic.probePane;
    // At ZERO the switch shows an empty box, the probe the ZERO colour.
    EXPECT_TRUE(colourAt(sw.cx(), sw.cy(), white));
    EXPECT_EQ(x->pixel(window, sw.x, sw.cy()), black);
    ASSERT_TRUE(key("a"));
    EXPECT_TRUE(colourAt(pr.cx(), pr.cy(), oneColour));
    EXPECT_TRUE(colourAt(sw.cx(), sw.cy(), black));
    ASSERT_TRUE(key("a"));
    EXPECT_TRUE(colourAt(pr.cx(), pr.cy(), zeroColour));
    EXPECT_TRUE(colourAt(sw.cx(), sw.cy(), white));
    ASSERT_TRUE(key("a"));
    EXPECT_TRUE(colourAt(pr.cx(), pr.cy(), oneColour));
    // Restart: every switch puts out its init value again; Shift does not
    // change a function key.
    ASSERT_TRUE(key("shift+F1"));
    EXPECT_TRUE(colourAt(pr.cx(), pr.cy(), zeroColour));
    EXPECT_TRUE(colourAt(sw.cx(), sw.cy(), white));
    finish();
}

TEST_F(WindowKeys, LevelKeysShowTheModuleContentsOneLevelDeeper)
{
    start("levels");
    const int cx = basic.innerPane.cx(), cy = basic.innerPane.cy();
    struct Step {
        const char* key;
        unsigned long colour;  // white: the box at level 1, green: its content at 2
    } const steps[] = {
        {"Return", oneColour}, {"ctrl+a", white},     {"ctrl+z", oneColour}, {"ctrl+n", white},
        {"ctrl+m", oneColour}, {"ctrl+m", oneColour}, {"F24", white},        {"ctrl+n", white},
        {"F20", oneColour},    {"F29", white},        {"F21", oneColour},    {"F27", white},
        {"F35", oneColour},    {"F27", white},        {"F33", oneColour},
    };
    EXPECT_TRUE(colourAt(cx, cy, white));
    for (const Step& s : steps) {
        ASSERT_TRUE(key(s.key)) << s.key;
        EXPECT_TRUE(colourAt(cx, cy, s.colour)) << s.key;
    }
    finish();
}

TEST_F(WindowKeys, FunctionKeysToggleTheDrawing)
{
    start("toggles");
    const XView& v = basic.view;
    XBox aa = gridCell(0, 0, 2);
    // Switch at aa: body from 0.25 to 0.75 of the tile, output lead from
    // 0.75 to 0.85 at mid-height; the line to the box's input tab runs on
    // at that height.
    int bodyX = xPixel(v, int(float(aa.x) + float(aa.w) * 0.25f));
    int bodyY = yPixel(v, int(float(aa.y) + float(aa.h) * 0.25f));
    int leadY = yPixel(v, aa.h / 2);
    int leadX = xPixel(v, int(float(aa.w) * 0.75f));
    int lineX = xPixel(v, aa.w) - 10;

    // F2: interconnecting lines.
    EXPECT_TRUE(blackAppears(lineX, leadY - 2, 20, 5));
    ASSERT_TRUE(key("F2"));
    EXPECT_TRUE(blackGoes(lineX, leadY - 2, 20, 5));
    ASSERT_TRUE(key("F2"));
    EXPECT_TRUE(blackAppears(lineX, leadY - 2, 20, 5));
    // F7: lines into multiplexers only, seen at the next redraw (Control-l).
    ASSERT_TRUE(key("F7"));
    ASSERT_TRUE(key("ctrl+l"));
    EXPECT_TRUE(blackGoes(lineX, leadY - 2, 20, 5));
    ASSERT_TRUE(key("F7"));
    ASSERT_TRUE(key("ctrl+l"));
    EXPECT_TRUE(blackAppears(lineX, leadY - 2, 20, 5));

    // F3: labels, written above the body's top-left corner.
    EXPECT_TRUE(blackAppears(bodyX + 1, bodyY - 12, 20, 10));
    ASSERT_TRUE(key("F3"));
    EXPECT_TRUE(blackGoes(bodyX + 1, bodyY - 12, 20, 10));
    ASSERT_TRUE(key("F3"));
    EXPECT_TRUE(blackAppears(bodyX + 1, bodyY - 12, 20, 10));

    // F4: leads and tabs.
    EXPECT_TRUE(blackAppears(leadX + 8, leadY - 1, 20, 3));
    ASSERT_TRUE(key("F4"));
    EXPECT_TRUE(blackGoes(leadX + 8, leadY - 1, 20, 3));
    ASSERT_TRUE(key("F4"));
    EXPECT_TRUE(blackAppears(leadX + 8, leadY - 1, 20, 3));

    // F5: wire names written on the leads.
    EXPECT_EQ(blackIn(leadX + 4, leadY - 12, 20, 10), 0);
    ASSERT_TRUE(key("F5"));
    EXPECT_TRUE(blackAppears(leadX + 4, leadY - 12, 20, 10));
    ASSERT_TRUE(key("F5"));
    EXPECT_TRUE(blackGoes(leadX + 4, leadY - 12, 20, 10));

    // F6: the time line at 1/32 of the view.
    int timeX = xPixel(v, 16777215 / 32), timeY = yPixel(v, 16777215 / 32);
    EXPECT_EQ(blackIn(timeX, timeY - 10, 60, 10), 0);
    ASSERT_TRUE(key("F6"));
    EXPECT_TRUE(blackAppears(timeX, timeY - 10, 60, 10));

    // F8: super probes over the tabs; the probe's input tab shows its wire.
    XBox bb = gridCell(1, 1, 2);
    float dxBlank = float(bb.w) * 0.1f, dxTab = float(bb.w) * 0.05f;
    int hs = int(float(bb.h) * 0.5f);
    int ys = int(float(bb.y) + float(bb.h) * 0.1f +
                 (float(bb.h) - 2.0f * float(bb.h) * 0.1f - float(bb.h) * 0.5f) / 2.0f);
    double yk = double(ys) + double(hs) * 0.5;
    float dyTab = float(hs * 0.2);
    XBox tabPane = paneBox(v, int(float(bb.x) + dxBlank), int(yk - dyTab / 2.0f), int(dxTab),
                           int(dyTab), 0.66f);
    int spX = tabPane.x + 2, spY = tabPane.y + tabPane.h - 3;
    EXPECT_TRUE(colourAt(spX, spY, white));
    ASSERT_TRUE(key("F8"));
    EXPECT_TRUE(colourAt(spX, spY, zeroColour));
    ASSERT_TRUE(key("a"));
    EXPECT_TRUE(colourAt(spX, spY, oneColour));
    ASSERT_TRUE(key("F8"));
    EXPECT_TRUE(colourAt(spX, spY, white));
    finish();
}

TEST_F(WindowKeys, KeysWithoutAnActionAreReported)
{
    start("reports");
    // Delete gives character 127, the highest a switch can be bound to.
    for (const char* k : {"q", "Tab", "F11", "F25", "Home", "Prior", "Escape", "Delete"})
        ASSERT_TRUE(key(k)) << k;
    finish();
    std::string err = program->err();
    for (const char* line : {
             "Keyboard input:  Character (char=q,int=113) with no corresponding component "
             "activation defined.\n",
             "Keyboard input:  Control character (int=9) unmapped.\n",
             "Unused Function key F11\n",
             "Unused Function key F25\n",
             "Unused Cursor key = -1\n",
             "Unused Cursor key = 4\n",
             "Keyboard input:  Control character (int=27) unmapped.\n",
             "Keyboard input:  Character (char=\x7f,int=127) with no corresponding component "
             "activation defined.\n",
         })
        EXPECT_NE(err.find(line), std::string::npos) << line << " in:\n" << err;
}

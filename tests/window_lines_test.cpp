// The interconnecting lines in a private X server: every output tab of a
// wire joined to every input tab of it, and with -m only those into
// multiplexers.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "RunProgram.h"
#include "XPicture.h"
#include "WindowSession.h"
#include "XSegmentRecord.h"
#include "XServer.h"

namespace {

struct Point {
    int x, y;
};

// Tab centres of a component alone in its tile, by the component drawing's
// arithmetic: input k and output k counted from the top.
Point inputTab(const XBox& t, int k, int inputs)
{
    float dyBlank = float(t.h) * 0.1f, dyComp = float(t.h) * 0.5f;
    int ys = int(float(t.y) + dyBlank + (float(t.h) - 2.0f * dyBlank - dyComp) / 2.0f);
    int delta = int(dyComp) / inputs;
    float dxBlank = float(t.w) * 0.1f, dxTab = float(t.w) * 0.05f;
    return {int(float(t.x) + dxBlank + dxTab / 2.0f), int(double(ys) + double(delta) * (0.5 + k))};
}

Point outputTab(const XBox& t, int k, int outputs)
{
    float dyBlank = float(t.h) * 0.1f, dyComp = float(t.h) * 0.5f;
    int ys = int(float(t.y) + dyBlank + (float(t.h) - 2.0f * dyBlank - dyComp) / 2.0f);
    int delta = int(dyComp) / outputs;
    float dxBlank = float(t.w) * 0.1f, dxTab = float(t.w) * 0.05f;
    float dxLine = float(t.w) * 0.1f, dxComp = float(t.w) * 0.5f;
    float b = float(t.x) + dxBlank + dxTab + dxLine + dxComp + dxLine;
    return {int(b + dxTab / 2.0f), int(double(ys) + double(delta) * (0.5 + k))};
}

struct Line {
    const char* name;
    Point from, to;
};

// window_wires: drivers of p at aa and ca, readers at ac (an inverter, one
// input) and cc (a multiplexer: select on top, then data 1, then data 0,
// which is p).
std::vector<Line> linesOfP()
{
    XBox aa = gridCell(0, 0, 3), ca = gridCell(2, 0, 3), ac = gridCell(0, 2, 3),
         cc = gridCell(2, 2, 3);
    Point fromAa = outputTab(aa, 0, 1), fromCa = outputTab(ca, 0, 1);
    Point intoAc = inputTab(ac, 0, 1), intoCc = inputTab(cc, 2, 3);
    return {{"aa to ac", fromAa, intoAc},
            {"aa to cc", fromAa, intoCc},
            {"ca to ac", fromCa, intoAc},
            {"ca to cc", fromCa, intoCc}};
}

class WindowLines : public WindowSession {
protected:
    XView view;

    void start(const std::string& label, const std::vector<std::string>& options)
    {
        std::vector<std::string> argv{circuitPath("window_wires"), "-W", label};
        argv.insert(argv.end(), options.begin(), options.end());
        WindowSession::start(argv, windowName(label));
    }

    // Black pixels in a 5 by 5 box round the point a quarter of the way along
    // the line, where no other line or icon passes.
    int blackNear(const Line& l)
    {
        int x1 = xPixel(view, l.from.x), y1 = yPixel(view, l.from.y);
        int x2 = xPixel(view, l.to.x), y2 = yPixel(view, l.to.y);
        int px = x1 + (x2 - x1) / 4, py = y1 + (y2 - y1) / 4;
        return x->countColour(window, px - 2, py - 2, 5, 5, 0x000000);
    }

    bool allLinesShow(bool shown)
    {
        return waitUntil([&] {
            for (const Line& l : linesOfP())
                if ((blackNear(l) > 0) != shown)
                    return false;
            return true;
        });
    }

    // The sub-window frame, drawn last in every picture, shows red at the
    // middle of its top edge (3/8 of the plane down, the middle across).
    bool frameShows()
    {
        return waitUntil([&] {
            return x->pixel(window, xPixel(view, 8388607), yPixel(view, 6291453)) == 0xFF0000;
        });
    }

    std::string settledPicture()
    {
        EXPECT_TRUE(allLinesShow(true));
        EXPECT_TRUE(frameShows());
        return x->picture(window);
    }

    // How often the line was drawn, from its driver's tab to its reader's.
    static int drawn(const std::vector<XSegmentDrawn>& segments, const XView& v, const Line& l)
    {
        int n = 0;
        for (const XSegmentDrawn& s : segments)
            if (s.x1 == xPixel(v, l.from.x) && s.y1 == yPixel(v, l.from.y) &&
                s.x2 == xPixel(v, l.to.x) && s.y2 == yPixel(v, l.to.y))
                n++;
        return n;
    }
};

}  // namespace

TEST_F(WindowLines, EveryDriverOfAWireIsJoinedToEveryReader)
{
    start("lines", {});
    for (const Line& l : linesOfP())
        EXPECT_TRUE(waitUntil([&] { return blackNear(l) > 0; })) << l.name;
    finish();
}

TEST_F(WindowLines, MuxOnlyKeepsTheLinesIntoMultiplexers)
{
    start("muxonly", {"-m"});
    std::vector<Line> lines = linesOfP();
    // The lines into the multiplexer are drawn in the same pass as the
    // others would be.
    EXPECT_TRUE(waitUntil([&] { return blackNear(lines[1]) > 0; })) << lines[1].name;
    EXPECT_TRUE(waitUntil([&] { return blackNear(lines[3]) > 0; })) << lines[3].name;
    EXPECT_EQ(blackNear(lines[0]), 0) << lines[0].name;
    EXPECT_EQ(blackNear(lines[2]), 0) << lines[2].name;
    finish();
}

TEST_F(WindowLines, PicturesDrawnWithoutLinesLeaveNoTabsBehind)
{
    // The mouse's zoom (middle button) and whole view (right button) and a
    // repaint with the lines off (F2) lay tabs that no line uses; the next
    // picture with lines must still join each driver to each reader once.
    start("replaced", {});
    const std::string first = settledPicture();
    for (const char* button : {"2", "2", "2", "3"})
        ASSERT_TRUE(x->xdotool({"click", "--window", std::to_string(window), button}));
    ASSERT_TRUE(x->xdotool({"key", "F2"}));
    ASSERT_TRUE(allLinesShow(false));

    XSegmentRecord record(x->name, window);
    ASSERT_TRUE(record.ok());
    ASSERT_TRUE(x->xdotool({"key", "F2"}));
    const std::string again = settledPicture();
    const std::vector<XSegmentDrawn> segments = record.finish();
    for (const Line& l : linesOfP())
        EXPECT_EQ(drawn(segments, view, l), 1) << l.name;
    EXPECT_TRUE(again == first) << "the picture with lines changed";
    finish();
}

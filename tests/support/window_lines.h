// The interconnecting lines of the window_wires test circuit in a private X
// server: where the component drawing puts each tab of wire p, its four
// lines, and a session that looks for them in the window's pixels.
#ifndef WINDOW_LINES_H
#define WINDOW_LINES_H
#include <string>
#include <vector>
#include "RunProgram.h"
#include "WindowSession.h"
#include "XPicture.h"
#include "XServer.h"

namespace windowLines {

struct Point {
    int x, y;
};

// Tab centres of a component alone in its tile, by the component drawing's
// arithmetic: input k and output k counted from the top.
inline Point inputTab(const XBox& t, int k, int inputs)
{
    float dyBlank = float(t.h) * 0.1f, dyComp = float(t.h) * 0.5f;
    int ys = int(float(t.y) + dyBlank + (float(t.h) - 2.0f * dyBlank - dyComp) / 2.0f);
    int delta = int(dyComp) / inputs;
    float dxBlank = float(t.w) * 0.1f, dxTab = float(t.w) * 0.05f;
    return {int(float(t.x) + dxBlank + dxTab / 2.0f), int(double(ys) + double(delta) * (0.5 + k))};
}

inline Point outputTab(const XBox& t, int k, int outputs)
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
inline std::vector<Line> linesOfP()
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
};

}  // namespace windowLines

#endif

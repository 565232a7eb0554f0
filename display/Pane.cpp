// Value panes: colour fills for probes, monochrome glyphs for switches.
#include <iterator>
#include "Pane.h"
#include "Ph5.h"
#include "Window.h"

// Shrinks the box about its centre; for example sf 0.66 with w 100 gives ws 66 and xs = x + 17,
// the halved margin rounded down.
void shrink(float sf, int x, int y, int w, int h, int& xs, int& ys, int& ws, int& hs)
{
    hs = int(float(h) * sf);
    ws = int(float(w) * sf);
    xs = int(float(x) + float((w - ws) / 2));
    ys = int(float(y) + float((h - hs) / 2));
}

static Windex* paneWindow() { return phaseFive ? phaseFive->windexPointer : nullptr; }

// The fills of the five values in their colours, indexed by the value.
using ValueFill = void (Windex::*)(int xs, int ys, int w, int h);
// The entry at each position must match the SignalValue numbered by that position, since fillValue
// indexes the table directly with the value.
const ValueFill valueFills[] = {
    &Windex::drawFilledRectangle_ZERO, &Windex::drawFilledRectangle_UNINITIALIZED,
    &Windex::drawFilledRectangle_XXX,  &Windex::drawFilledRectangle_HIZ,
    &Windex::drawFilledRectangle_ONE,
};

// The cast to unsigned also turns negative values into large ones, so anything outside the table
// is rejected.
static bool isValue(SignalValue sv) { return unsigned(sv) < std::size(valueFills); }

static void fillValue(Windex* win, SignalValue sv, int x, int y, int w, int h)
{
    // Taken out before the call: GCC's bounds check garbles the index of a
    // member-pointer call made straight from the array.
    ValueFill fill = valueFills[sv];
    (win->*fill)(x, y, w, h);
}

// Probes get their value's colour fill and an outline; other panes get a monochrome glyph. The
// area is cleared first so an earlier glyph cannot show through.
void drawPane(int x, int y, int w, int h, SignalValue sv, bool is_probe, float shrinkFactor)
{
    Windex* win = paneWindow();
    if (!win || !isValue(sv))
        return;
    int xs, ys, ws, hs;
    shrink(shrinkFactor, x, y, w, h, xs, ys, ws, hs);
    win->clearArea(xs, ys, ws, hs);
    if (is_probe) {
        fillValue(win, sv, xs, ys, ws, hs);
        win->drawRectangle(xs, ys, ws, hs);
        return;
    }
    // Glyphs: an empty box for ZERO, one diagonal for UNINITIALIZED, a cross for XXX, a middle
    // line for HIZ, and a solid box for ONE.
    switch (sv) {
    case ZERO: win->drawRectangle(xs, ys, ws, hs); break;
    case UNINITIALIZED:
        win->drawRectangle(xs, ys, ws, hs);
        win->drawLine(xs, ys + hs, xs + ws, ys);
        break;
    case XXX:
        win->drawRectangle(xs, ys, ws, hs);
        win->drawLine(xs, ys, xs + ws, ys + hs);
        win->drawLine(xs, ys + hs, xs + ws, ys);
        break;
    case HIZ: {
        win->drawRectangle(xs, ys, ws, hs);
        int m = ys + hs / 2;
        win->drawLine(xs, m, xs + ws, m);
        break;
    }
    case ONE: win->drawFilledRectangle(xs, ys, ws, hs); break;
    }
}

// Draws eight stacked bars, one per bit, from sv[0] at the top; sv must hold eight entries. Each
// slot is hs/8 high and its bar fills 70% of it. For example, hs 80 gives s 10 and bar 7, leaving
// 3-unit gaps.
void drawPane_byte(int x, int y, int w, int h, SignalValue* sv, bool, float shrinkFactor)
{
    Windex* win = paneWindow();
    if (!win)
        return;
    int xs, ys, ws, hs;
    shrink(shrinkFactor, x, y, w, h, xs, ys, ws, hs);
    int s = hs / 8;
    int bar = int(double(s) * 0.7);
    for (int i = 0; i < 8; i++) {
        if (!isValue(sv[i]))
            continue;
        int ry = ys + i * s;
        win->clearArea(xs, ry, ws, bar);
        fillValue(win, sv[i], xs, ry, ws, bar);
        win->drawRectangle(xs, ry, ws, bar);
    }
}

void drawPane_byte_h(int x, int y, int w, int h, SignalValue* sv, bool, float shrinkFactor)
{
    Windex* win = paneWindow();
    if (!win)
        return;
    int xs, ys, ws, hs;
    shrink(shrinkFactor, x, y, w, h, xs, ys, ws, hs);
    int s = ws / 8;
    int bar = int(double(s) * 0.7);
    for (int i = 0; i < 8; i++) {
        if (!isValue(sv[i]))
            continue;
        int rx = xs + i * s;
        // The whole slot width is cleared, but only the bar is filled, so the gap between bars is
        // left blank.
        win->clearArea(rx, ys, s, hs);
        fillValue(win, sv[i], rx, ys, bar, hs);
        win->drawRectangle(rx, ys, bar, hs);
    }
}

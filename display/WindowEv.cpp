// Dispatching window input through tables: event codes to their handlers,
// keys to the switches and the key operations, mouse buttons (one table a
// mouse mode) to the view and the sub-window.
#include <iostream>
#include "WindowEv.h"
#include "WindowIn.h"
#include "Display.h"
#include "Binding.h"
#include "Ph5.h"
#include "Window.h"
#include "Ph2.h"

namespace {

// Only the first switch whose activation character equals c is used. Column 1 of that row names
// the component, which must be in range and have a handler, or an error line is written. A
// character that no switch uses is reported with its char and int values.
void characterKey(int c)
{
    for (int i = 0; i < phaseTwo->numberOfSwitches; i++) {
        if (phaseTwo->activationsFromWindow[i][0] != c)
            continue;
        int cmp = phaseTwo->activationsFromWindow[i][1];
        if (cmp >= 0 && cmp < phaseTwo->numberOfComponents && phaseTwo->xEventTriggered[cmp])
            phaseTwo->xEventTriggered[cmp](cmp);
        else
            std::cerr << "Keyboard input maps to a component, but no function exists" << std::endl;
        return;
    }
    std::cerr << "Keyboard input:  Character (char=" << char(c) << ",int=" << c
              << ") with no corresponding component activation defined." << std::endl;
}

// A printable character goes to its switch, any other to its function code.
void character(int c)
{
    // Space (32) and above go to the switches, and tab (9) goes to controlKeyOperate; negative
    // codes, which come from bytes above 127, go there as well.
    if (c > 31)
        characterKey(c);
    else
        controlKeyOperate(c);
}

// The display state's window: its view, its sub-window and the mouse.
Windex& windex() { return *phaseFive->windexPointer; }

// The zone code is 0 outside the sub-window. The press position is stored only on a hit, so the
// first motion delta of a drag is measured from the press point.
void pickUpSubWindow(int x, int y)
{
    Windex& win = windex();
    win.panState = win.pointInSubWindow(x, y);
    if (win.panState != 0) {
        win.lastPanX = x;
        win.lastPanY = y;
    }
}

// A new view is drawn without interconnecting lines.
void viewSubWindow(int, int)
{
    windex().subWinToViewWin();
    phaseFive->drawPicture(PhaseFive::clearWindow | PhaseFive::withFrame);
}

void viewWholeSchematic(int, int)
{
    windex().resetView();
    windex().setSubWin();
    phaseFive->drawPicture(PhaseFive::clearWindow | PhaseFive::withFrame);
}

// This is the first corner of a classic-mode zoom; zoomToCorners, on button 3, uses it as the
// opposite corner of the new view.
void rememberCorner(int x, int y)
{
    windex().viewXlast = x;
    windex().viewYlast = y;
}

void resetAndRepaint(int, int)
{
    windex().resetView();
    windex().repaint();
}

void zoomToCorners(int x, int y)
{
    Windex& win = windex();
    win.reviseView(win.viewXlast, win.viewYlast, x, y);
    win.repaint();
}

struct ButtonBinding {
    int code;  // the button number
    void (*press)(int x, int y);
};

// Buttons without an entry (the wheel's 4 and 5 among them) do nothing.
const ButtonBinding windowingButtons[] = {
    {1, pickUpSubWindow},
    {2, viewSubWindow},
    {3, viewWholeSchematic},
};

const ButtonBinding classicButtons[] = {
    {1, rememberCorner},
    {2, resetAndRepaint},
    {3, zoomToCorners},
};

// The table is chosen on every press from the mode flag, so a change of mode takes effect on the
// next press. A button with no entry is ignored.
void buttonPress(int word)
{
    const ButtonBinding* b = phaseFive->newWindowingMode
                                 ? boundTo(windowingButtons, pointerButton(word))
                                 : boundTo(classicButtons, pointerButton(word));
    if (b)
        b->press(pointerX(word), pointerY(word));
}

// Only button 1 ends a drag. With panState at 0, later motion leaves the sub-window unchanged, and
// cursor code 0 is the one pointInSubWindow sets outside the sub-window.
void buttonRelease(int word)
{
    if (pointerButton(word) != 1)
        return;
    windex().panState = 0;
    windex().setCursor(0);
}

void pointerMotion(int word)
{
    Windex& win = windex();
    int x = pointerX(word), y = pointerY(word);
    // The last position is updated on each motion, so each call applies only its own delta, not
    // the distance from the press.
    win.adjustSubWindow(win.panState, x, y, win.lastPanX, win.lastPanY);
    win.lastPanX = x;
    win.lastPanY = y;
}

struct EventBinding {
    int code;  // the event code of checkEvent
    void (*handle)(int keyChar);
};

// Codes without an entry (4 to 7, and any other) are taken and ignored.
const EventBinding events[] = {
    {evCharacter, character},         {evFunctionKey, FunctionKeyOperate},
    {evCursorKey, CursorKeyOperate},  {evButtonPress, buttonPress},
    {evButtonRelease, buttonRelease}, {evPointerMotion, pointerMotion},
};

}  // namespace

// The result is 0 only for evNone. Any taken event gives 1, even one with no entry, so a caller
// can loop until 0 to drain the queue.
int handleWindowEvent(int eventType, int keyChar)
{
    if (eventType == evNone)
        return 0;
    if (const EventBinding* e = boundTo(events, eventType))
        e->handle(keyChar);
    return 1;
}

int anyWindowEvents()
{
    int eventType = evNone, keyChar = 0;
    windex().checkEvent(eventType, keyChar);
    return handleWindowEvent(eventType, keyChar);
}

void waitForWindowEvents() { windex().waitForEvent(); }

int Windex::pointInSubWindow(int x, int y)
{
    long long xs = xScale(subWinXs), xe = xScale(subWinXe);
    long long ys = yScale(subWinYs), ye = yScale(subWinYe);
    long long dX = (xe - xs) >> 3, dY = (ye - ys) >> 3;
    int code = 0;
    if (!(x < xs || x > xe || y < ys || y > ye)) {
        // The border bands are one eighth of the scaled extent. For an extent of 0 to 800, dX is
        // 100, so x = 50 is column 0, x = 400 is column 1 and x = 750 is column 2. A y equal to ye
        // - dY falls in row 2, while an x equal to xe - dX stays in column 1.
        int row = y < ys + dY ? 0 : (y >= ye - dY ? 2 : 1);
        int column = x < xs + dX ? 0 : (x > xe - dX ? 2 : 1);
        // Code 1 is the centre, the odd codes 3, 5, 6 and 8 are the edges, and 2, 4, 7 and 9 are
        // the corners.
        static const int handle[3][3] = {{2, 3, 4}, {5, 1, 6}, {7, 8, 9}};
        code = handle[row][column];
    }
    setCursor(code);
    return code;
}

void Windex::adjustSubWindow(int state, int xn, int yn, int xo, int yo)
{
    // A zero window size would divide by zero below, and states outside 1 to 9 name no handle.
    if (state < 1 || state > 9 || xPixels == 0 || yPixels == 0)
        return;
    // A pixel delta is scaled to view units. For a view 2000 wide shown in 1000 pixels, a 10-pixel
    // move gives dx = 20.
    float dx = float((long long)viewXe - viewXs) * float(xn - xo) / float(xPixels);
    float dy = float((long long)viewYe - viewYs) * float(yn - yo) / float(yPixels);
    // State 1 moves all four edges, so the box moves whole; a corner moves two edges and a side
    // moves one.
    bool left = state == 1 || state == 2 || state == 5 || state == 7;
    bool right = state == 1 || state == 4 || state == 6 || state == 9;
    bool top = state == 1 || state == 2 || state == 3 || state == 4;
    bool bottom = state == 1 || state == 7 || state == 8 || state == 9;
    // The box is drawn at its old place before the edges change and at its new place after.
    drawSubWindow();
    if (left)
        subWinXs = clampToView(float(subWinXs) + dx);
    if (right)
        subWinXe = clampToView(float(subWinXe) + dx);
    if (top)
        subWinYs = clampToView(float(subWinYs) + dy);
    if (bottom)
        subWinYe = clampToView(float(subWinYe) + dy);
    drawSubWindow();
}

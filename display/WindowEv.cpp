// Dispatching window input: keys to the switches and the key operations,
// the mouse to the view and the sub-window.
#include <iostream>
#include "WindowEv.h"
#include "WindowIn.h"
#include "Display.h"
#include "Ph5.h"
#include "Window.h"
#include "Ph2.h"

int panState = 0;
int lastPanX = 0, lastPanY = 0;
int viewXlast = 0, viewYlast = 0;

namespace {

void characterKey(int c)
{
    for (int i = 0; i < phaseTwo->numberOfSwitches; i++) {
        if (phaseTwo->activationsFromWindow[i][0] != c)
            continue;
        int cmp = phaseTwo->activationsFromWindow[i][1];
        if (cmp >= 0 && cmp < phaseTwo->numberOfComponents && phaseTwo->xEventTriggered[cmp])
            phaseTwo->xEventTriggered[cmp](cmp);
        else
            std::cerr << "Keyboard input maps to a component, but no function exists"
                      << std::endl;
        return;
    }
    std::cerr << "Keyboard input:  Character (char=" << char(c) << ",int=" << c
              << ") with no corresponding component activation defined." << std::endl;
}

void buttonPress(int button, int x, int y)
{
    PhaseFive* p5 = phaseFive;
    Windex* win = p5->windexPointer;
    if (p5->newWindowingMode) {
        switch (button) {
        case 1:
            panState = win->pointInSubWindow(x, y);
            if (panState != 0) {
                lastPanX = x;
                lastPanY = y;
            }
            break;
        case 2:
            win->subWinToViewWin();
            win->clear();
            p5->drawSchematic();
            p5->drawPanes();
            win->drawSubWindow();
            break;
        case 3:
            win->resetView();
            win->clear();
            p5->drawSchematic();
            p5->drawPanes();
            win->setSubWin();
            win->drawSubWindow();
            break;
        default:
            break;
        }
        return;
    }
    switch (button) {
    case 1:
        viewXlast = x;
        viewYlast = y;
        break;
    case 2:
        win->resetView();
        win->repaint();
        break;
    case 3:
        win->reviseView(viewXlast, viewYlast, x, y);
        win->repaint();
        break;
    default:
        break;
    }
}

void mouse(int eventType, int word)
{
    Windex* win = phaseFive->windexPointer;
    int button = pointerButton(word), x = pointerX(word), y = pointerY(word);
    switch (eventType) {
    case evButtonPress:
        buttonPress(button, x, y);
        break;
    case evButtonRelease:
        if (button == 1) {
            panState = 0;
            win->setCursor(0);
        }
        break;
    case evPointerMotion:
        win->adjustSubWindow(panState, x, y, lastPanX, lastPanY);
        lastPanX = x;
        lastPanY = y;
        break;
    default:
        break;
    }
}

} // namespace

int handleWindowEvent(int eventType, int keyChar)
{
    switch (eventType) {
    case evNone:
        return 0;
    case evCharacter:
        if (keyChar > 31)
            characterKey(keyChar);
        else
            controlKeyOperate(keyChar);
        break;
    case evFunctionKey:
        FunctionKeyOperate(keyChar);
        break;
    case evCursorKey:
        CursorKeyOperate(keyChar);
        break;
    case evButtonPress:
    case evButtonRelease:
    case evPointerMotion:
        mouse(eventType, keyChar);
        break;
    default:
        break;
    }
    return 1;
}

int anyWindowEvents()
{
    int eventType = evNone, keyChar = 0;
    phaseFive->windexPointer->checkEvent(eventType, keyChar);
    return handleWindowEvent(eventType, keyChar);
}

void waitForWindowEvents() { phaseFive->windexPointer->waitForEvent(); }

int Windex::pointInSubWindow(int x, int y)
{
    long long xs = xScale(subWinXs), xe = xScale(subWinXe);
    long long ys = yScale(subWinYs), ye = yScale(subWinYe);
    long long dX = (xe - xs) >> 3, dY = (ye - ys) >> 3;
    int code = 0;
    if (!(x < xs || x > xe || y < ys || y > ye)) {
        int row = y < ys + dY ? 0 : (y >= ye - dY ? 2 : 1);
        int column = x < xs + dX ? 0 : (x > xe - dX ? 2 : 1);
        static const int handle[3][3] = {{2, 3, 4}, {5, 1, 6}, {7, 8, 9}};
        code = handle[row][column];
    }
    setCursor(code);
    return code;
}

void Windex::adjustSubWindow(int state, int xn, int yn, int xo, int yo)
{
    if (state < 1 || state > 9 || xPixels == 0 || yPixels == 0)
        return;
    float dx = float((long long)viewXe - viewXs) * float(xn - xo) / float(xPixels);
    float dy = float((long long)viewYe - viewYs) * float(yn - yo) / float(yPixels);
    bool left = state == 1 || state == 2 || state == 5 || state == 7;
    bool right = state == 1 || state == 4 || state == 6 || state == 9;
    bool top = state == 1 || state == 2 || state == 3 || state == 4;
    bool bottom = state == 1 || state == 7 || state == 8 || state == 9;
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

void Windex::buttonPoint(int x, int y)
{
    if (display)
        XDrawImageString(display, window, gc, x, y, "X", 1);
}

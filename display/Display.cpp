// The window as the kernel sees it, reached through the display state.
#include "Display.h"
#include "Ph5.h"
#include "Window.h"

bool windowOpen()
{
    return phaseFive && phaseFive->windexPointer && phaseFive->windexPointer->display != nullptr;
}

void drawTimeLine(uint64_t time, int queueLength, int stall)
{
    phaseFive->windexPointer->drawTimeAndQueue(time, queueLength, stall);
}

void drawSubWindowFrame() { phaseFive->windexPointer->drawSubWindow(); }

void zoomStartView(int xa, int ya, int xb, int yb)
{
    phaseFive->windexPointer->reviseView(xa, ya, xb, yb);
}

// The whole picture, drawn in one order by every caller: the schematic, its
// interconnecting lines, the panes, the super probes and the sub-window frame.
#include "Ph5.h"
#include "Window.h"

// Before the layout (the repaint of a -F key) only the panes are drawn, for
// the probes' lines without a window; the frame is drawn by exclusive-or,
// so drawing it then would erase the first picture's.
void PhaseFive::drawPicture(int parts)
{
    if (!tilesLaidOut) {
        drawPanes();
        return;
    }
    if (parts & clearWindow)
        windexPointer->clear();
    drawSchematic();
    if ((parts & withLines) && interconnectFlag)
        connect();
    drawPanes();
    if ((parts & withSuperProbes) && superProbeSelect)
        displaySuperProbes();
    if (parts & withFrame)
        windexPointer->drawSubWindow();
}

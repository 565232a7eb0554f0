// The display as the kernel calls it, through the display state.
#include "Display.h"
#include "Ph5.h"
#include "SchCell.h"
#include "Window.h"

namespace {

// The layout's tree lives until the program ends.
SchematicCell* schematicRoot = nullptr;
// Set once the first full picture is drawn; firstPictureDrawn reports it.
bool firstPictureComplete = false;

}  // namespace

// This must come first: the functions below use phaseFive without a null test, except
// closeDisplayWithoutMemory and windowOpen.
void openDisplay() { phaseFive = new PhaseFive; }

void closeDisplay()
{
    delete phaseFive;
    // Set to null so that windowOpen reports false after closing.
    phaseFive = nullptr;
}

void closeDisplayWithoutMemory()
{
    if (phaseFive)
        phaseFive->windexPointer->closeWithoutMemory();
}

bool windowOpen()
{
    return phaseFive && phaseFive->windexPointer && phaseFive->windexPointer->display != nullptr;
}

void drawTimeLine(uint64_t time, int queueLength, int stall)
{
    phaseFive->windexPointer->drawTimeAndQueue(time, queueLength, stall);
}

void layOutAndDrawSchematic()
{
    schematicRoot = new SchematicCell;
    phaseFive->componentTiling(schematicRoot);
    phaseFive->drawPicture(PhaseFive::withLines | PhaseFive::withSuperProbes |
                           PhaseFive::withFrame);
    phaseFive->superProbeCollect = 0;
    firstPictureComplete = true;
}

bool firstPictureDrawn() { return firstPictureComplete; }

void drawSelectedSuperProbes()
{
    // Super probes are drawn only while superProbeSelect is set, which F8 toggles.
    if (phaseFive->superProbeSelect)
        phaseFive->displaySuperProbes();
}

void zoomStartView(int xa, int ya, int xb, int yb)
{
    phaseFive->windexPointer->reviseView(xa, ya, xb, yb);
}

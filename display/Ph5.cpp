// The display state: created after the event queue, deleted first.
#include "Ph5.h"
#include "Window.h"
#include "WindowTitle.h"

PhaseFive* phaseFive = nullptr;

PhaseFive::PhaseFive()
    : windexPointer(new Windex(windowTitle)), superProbeCollect(1), superProbeSelect(0),
      newWindowingMode(1), currentGraphicDisplayLevel(1), interconnectFlag(1), labelGateFlag(1),
      drawComponentLeadsFlag(1), labelLinesFlag(0), tilesLaidOut(0)
{
}

PhaseFive::~PhaseFive() { delete windexPointer; }

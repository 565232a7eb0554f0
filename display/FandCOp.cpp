// Function codes (function keys, control characters, -F) and cursor codes
// (arrow keys, -K).
#include <climits>
#include <iostream>
#include "Display.h"
#include "Ph5.h"
#include "Window.h"
#include "Ph2.h"
#include "RunTime.h"
#include "cmdLine.h"

static void toggle(int& flag) { flag = flag ? 0 : 1; }

void FunctionKeyOperate(int keyChar)
{
    PhaseFive* p5 = phaseFive;
    int maxLevel = phaseTwo ? phaseTwo->maxGraphicDisplayLevel : 1;
    bool repaint = true;
    switch (keyChar) {
    case 1: reStart = 1; repaint = false; break;
    case 2: toggle(p5->interconnectFlag); break;
    case 3: toggle(p5->labelGateFlag); break;
    case 4: toggle(p5->drawComponentLeadsFlag); break;
    case 5: toggle(p5->labelLinesFlag); break;
    case 6: toggle(displayTimeFlag); repaint = false; break;
    case 7: toggle(connectMuxOnlyFlag); repaint = false; break;
    case 8: toggle(p5->superProbeSelect); break;
    case 9: toggle(p5->newWindowingMode); break;
    case 10: done = 1; repaint = false; break;
    case 20:
    case 35:
        if (p5->currentGraphicDisplayLevel < maxLevel)
            p5->currentGraphicDisplayLevel++;
        break;
    case 21:
    case 33:
        p5->currentGraphicDisplayLevel = maxLevel;
        break;
    case 24:
    case 27:
        p5->currentGraphicDisplayLevel = 1;
        break;
    case 29:
    case 37:
        if (p5->currentGraphicDisplayLevel > 1)
            p5->currentGraphicDisplayLevel--;
        break;
    case 31:
        // The redraw is the repaint itself.
        break;
    default:
        std::cerr << "Unused Function key F" << keyChar << std::endl;
        repaint = false;
        break;
    }
    if (repaint)
        p5->windexPointer->repaint();
}

void CursorKeyOperate(int keyChar)
{
    switch (keyChar) {
    case 0:
        if (stallLevel < INT_MAX)
            stallLevel++;
        break;
    case 1: stallLevel = 0; break;
    case 2:
        if (stallLevel > 0)
            stallLevel--;
        break;
    case 3: haltFlag = haltFlag ? 0 : 1; break;
    default:
        std::cerr << "Unused Cursor key = " << keyChar << std::endl;
        break;
    }
}

// Every super probe drawn with the present value of its wire.
#include "Ph5.h"
#include "Ph3.h"
#include "Pane.h"

// Super probes are drawn at two thirds of their tab.
static const float superProbeShrink = 0.66f;

void PhaseFive::displaySuperProbes()
{
    for (SuperProbe* p = superProbeList.start; p; p = p->link)
        drawPane(p->x, p->y, p->w, p->h, phaseThree->currentSignals[p->signalIndex], true,
                 superProbeShrink);
}

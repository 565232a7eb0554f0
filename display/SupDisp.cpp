// Every super probe drawn with the present value of its wire.
#include "SupDisp.h"
#include "Ph5.h"
#include "Ph3.h"
#include "Pane.h"

void PhaseFive::displaySuperProbes()
{
    for (SuperProbe* p = superProbeList.start; p; p = p->link)
        drawPane(p->x, p->y, p->w, p->h, phaseThree->currentSignals[p->signalIndex], true,
                 superProbeShrink);
}

// Simulation time and the event queue; the run-time reset.
#include <ctime>
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"

PhaseFour* phaseFour = nullptr;

PhaseFour::PhaseFour() : time(0) {}

PhaseFour::~PhaseFour() {}

// Empties the queue, sets time 0, every wire to its reset value and every
// component activated with its state word 0. Private state survives.
void PhaseFour::runInitialize()
{
    while (!skewHeap.isEmpty())
        skewHeap.removeMin();
    time = 0;
    const PhaseTwo& p2 = *phaseTwo;
    for (int s = 0; s < p2.numberOfSignals; ++s) {
        SignalValue v = p2.resetValue(s);
        phaseThree->currentSignals[s] = v;
        phaseThree->scheduledSignals[s] = v;
        phaseThree->scheduledTimes[s] = 0;
        phaseThree->whenScheduled[s] = 0;
    }
    phaseThree->activateAll();
    for (int c = 0; c < p2.numberOfComponents; ++c)
        p2.state[c] = 0;
}

void msWait()
{
    struct timespec wait = {0, 1000000};
    nanosleep(&wait, nullptr);
}

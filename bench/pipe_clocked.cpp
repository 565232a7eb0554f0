// The processor and its memory clocked by a free-running clock, with nothing
// watching: a run measures the kernel and the evaluators alone.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"
#include "ProcessorNets.h"

void simnet()
{
    const ProcessorNets n;
    processorAndMemory(n);
    PowerOn(SD("aa", nullptr), n.reset, 1000, One);
    Clock(SD("ab", nullptr), n.clock, 2000, 2000, 4000, Zero);
}

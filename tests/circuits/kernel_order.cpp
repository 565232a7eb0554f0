// Two events of one wire at one time, ONE queued before ZERO: the later one
// decides, and the reader is evaluated once.
#include <iostream>
#include "Sim.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "addStCmp.h"

namespace {

void queueBoth(int cind)
{
    int w = phaseTwo->outputs[cind][0];
    phaseFour->skewHeap.add(Event(5, signalChange, w, ONE));
    phaseFour->skewHeap.add(Event(5, signalChange, w, ZERO));
}

void reader(int cind)
{
    std::cerr << "eval t=" << phaseFour->time << " v=";
    saySignalValue(phaseThree->currentSignals[phaseTwo->dataInputs[cind][0]]);
    std::cerr << std::endl;
}

}

void simnet()
{
    Signal a(1, "a"), none(0, "UnNamed");
    addStandardComponent(nullptr, SecondaryEvaluatePointer{nullptr}, nullptr, nullptr, queueBoth,
                         nullptr, 0, 0, "src", SD("aa", nullptr), none, none, a, 0, nullptr, 0,
                         nullptr, 0, 0, 0);
    addStandardComponent(reader, nullptr, "rd", SD("ab", nullptr), a, none, none);
}

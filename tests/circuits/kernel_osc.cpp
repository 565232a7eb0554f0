// An oscillator that reads its own output: its key handler drives ZERO at
// each reset, its evaluator the complement of every ZERO or ONE it sees. It
// never settles, so runs end by -T, -E or a halt.
#include <iostream>
#include "Sim.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "addStCmp.h"

namespace {

void osc(int cind)
{
    SignalValue v = phaseThree->currentSignals[phaseTwo->dataInputs[cind][0]];
    if (v == ZERO || v == ONE)
        phaseFour->signalTransition(phaseTwo->outputs[cind][0], v == ZERO ? ONE : ZERO, 7, 10);
}

void paint(int cind)
{
    std::cerr << "paint t=" << phaseFour->time << " v=";
    saySignalValue(phaseThree->currentSignals[phaseTwo->dataInputs[cind][0]]);
    std::cerr << std::endl;
}

void key(int cind)
{
    std::cerr << "key t=" << phaseFour->time << std::endl;
    phaseFour->signalTransition(phaseTwo->outputs[cind][0], ZERO, 7, 10);
}

}

void simnet()
{
    Signal o(1, "o");
    addStandardComponent(osc, SecondaryEvaluatePointer{nullptr}, nullptr, paint, key, nullptr, 0, 0,
                         "osc", SD("aa", nullptr), o, Signal(0, "UnNamed"), o, 0, nullptr, 0,
                         nullptr, 0, 0, 0);
}

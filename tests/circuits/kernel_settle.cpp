// A source, an inverter and a watcher: the circuit settles at time 20 and a
// headless run then ends by itself.
#include <iostream>
#include "Sim.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "addStCmp.h"

namespace {

// Registered below as the key handler, so it runs when the circuit is reset and starts the chain
// by driving ZERO on wire a, with the same two timing arguments as the inverter.
void source(int cind) { phaseFour->signalTransition(phaseTwo->outputs[cind][0], ZERO, 7, 10); }

// Reads its single data input and drives the complement on its single output; every value other
// than ZERO or ONE (HIZ, XXX, uninitialised) becomes XXX.
void inverter(int cind)
{
    SignalValue v = phaseThree->currentSignals[phaseTwo->dataInputs[cind][0]];
    phaseFour->signalTransition(phaseTwo->outputs[cind][0],
                                v == ZERO  ? ONE
                                : v == ONE ? ZERO
                                           : XXX,
                                7, 10);
}

// Registered below as the paint handler, not as an evaluator, so it prints the time and the
// current value of b whenever the display is drawn.
void watch(int cind)
{
    std::cerr << "watch t=" << phaseFour->time << " v=";
    saySignalValue(phaseThree->currentSignals[phaseTwo->dataInputs[cind][0]]);
    std::cerr << std::endl;
}

}

void simnet()
{
    Signal a(1, "a"), b(1, "b"), none(0, "UnNamed");
    // A single null secondary evaluator, passed to both long-form registrations.
    SecondaryEvaluatePointer nothing{nullptr};
    addStandardComponent(nullptr, nothing, nullptr, nullptr, source, nullptr, 0, 0, "src",
                         SD("aa", nullptr), none, none, a, 0, nullptr, 0, nullptr, 0, 0, 0);
    // Short form: evaluator, name, place, then data inputs a, no control inputs and output b.
    addStandardComponent(inverter, nullptr, "inv", SD("ab", nullptr), a, none, b);
    addStandardComponent(nullptr, nothing, nullptr, watch, nullptr, nullptr, 0, 0, "watch",
                         SD("ac", nullptr), b, none, none, 0, nullptr, 0, nullptr, 0, 0, 0);
}

// Builds and runs that need more memory than there is, under a limit of the
// address space so that the allocation fails at once. One case per run,
// chosen by the environment variable MEMORY_CASE.
#include <climits>
#include <string>
#include "ChosenCase.h"
#include "Sim.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "addStCmp.h"

namespace {

// Events queued by every evaluation of the flooding component, beyond the
// one that wakes it again; they lie past any time the run reaches.
const int floodPerCycle = 1000;
const uint64_t farFuture = uint64_t(1) << 62;

// Evaluated at every time unit from 0 on: its output changes at the next
// unit, and the queue grows by floodPerCycle events a unit.
void flood(int cind)
{
    const int o = phaseTwo->outputs[cind][0];
    const SignalValue v = phaseThree->currentSignals[o];
    phaseFour->skewHeap.add(Event(phaseFour->time + 1, signalChange, o, v == ONE ? ZERO : ONE));
    for (int k = 0; k < floodPerCycle; ++k)
        phaseFour->skewHeap.add(Event(farFuture, signalChange, o, ZERO));
}

}

void simnet()
{
    const CircuitCases cases = {
        {"bundle", [] { Signal w(INT_MAX, "w"); }},
        {"replication", [] { Signal copies = INT_MAX * One; }},
        // One read and one write port of 31 address bits: the store takes
        // one 32-bit word per word of 8 bits.
        {"ram",
         [] {
             Signal control(64, "control"), data(8, "data"), out(8, "out");
             Ram(SD("ab", nullptr), control, data, out, INT_MAX, 8, 31, 1, 1);
         }},
        {"netlist",
         [] {
             Signal y(1, "y");
             for (;;)
                 Not(SD("aa", nullptr), Zero, y);
         }},
        // A million nested cells: a few bytes each in the netlist, a grid
        // of its own each in the layout.
        {"layout",
         [] {
             std::string cells = "aa";
             for (int level = 1; level < 1000000; ++level)
                 cells += ".aa";
             Space(SD(cells.c_str(), nullptr));
         }},
        {"queue",
         [] {
             Signal o(1, "o");
             addStandardComponent(flood, nullptr, "flood", SD("aa", nullptr), o,
                                  Signal(0, "UnNamed"), o);
         }},
    };
    buildChosenCase("MEMORY_CASE", cases);
}

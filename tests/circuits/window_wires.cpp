// Two drivers and two readers of one wire p in a 3 by 3 grid: inverters at
// aa and ca drive p, an inverter at ac reads it and a multiplexer at cc reads
// it as its data input 0. No other wire has both a driver and a reader.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Signal p(1, "p"), r(1, "r"), m(1, "m");
    Not(SD("aa", nullptr), One, p);
    Not(SD("ca", nullptr), One, p);
    Not(SD("ac", nullptr), p, r);
    Mux(SD("cc", nullptr), Zero, (Zero, p), m);
}

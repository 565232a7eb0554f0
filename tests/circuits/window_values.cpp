// One probe for each logic value on the diagonal of a 5 by 5 grid, in the
// values' order: Zero, a wire nothing drives, the inverse of that wire, the
// output of a buffer that is never enabled, One.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Signal undriven(1, "undriven"), unknown(1, "unknown"), floating(1, "floating");
    Not(SD("ab", nullptr), undriven, unknown);
    Tsb(SD("ac", nullptr), One, Zero, floating);
    Probe(SD("aa", nullptr), Zero, "", 0, nullptr);
    Probe(SD("bb", nullptr), undriven, "", 0, nullptr);
    Probe(SD("cc", nullptr), unknown, "", 0, nullptr);
    Probe(SD("dd", nullptr), floating, "", 0, nullptr);
    Probe(SD("ee", nullptr), One, "", 0, nullptr);
}

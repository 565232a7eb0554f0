// A switch, an inverter and a probe on the inverter's output: enough to see
// when the display makes the probe report.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Signal in(1, "in"), out(1, "out");
    Switch(SD("aa", 0), in, 'x', Zero, "");
    Not(SD("ab", 0), in, out);
    Probe(SD("ac", 0), out, "", 0, 0);
}

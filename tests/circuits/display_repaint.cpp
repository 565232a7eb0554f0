// A switch, an inverter and a probe on the inverter's output: enough to see
// when the display makes the probe report.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Signal in(1, "in"), out(1, "out");
    Switch(SD("aa", nullptr), in, 'x', Zero, "");
    Not(SD("ab", nullptr), in, out);
    Probe(SD("ac", nullptr), out, "", 0, 0);
}

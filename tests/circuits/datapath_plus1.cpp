// The incrementer on a constant word. Flags (-u): 0 in, 1 in's XXX bits,
// which are ZERO until 1000.
#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    Signal in(16, "in"), out(16, "out");
    Plus1(SD("ca", nullptr), in, out);
    drive("aa", in, constant(flag(0), flag(1), 0, 1000), 0, 0);
    probe("da", out);
}

// The ALU on constant operands. Flags (-u): 0 a, 1 a's XXX bits, 2 a's HIZ
// bits, 3 b, 4 b's XXX bits, 5 b's HIZ bits, 6 c, 7 c's XXX bits. The XXX and
// HIZ bits are ZERO until 1000.
#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    const int settled = 1000;
    Signal a(16, "a"), b(16, "b"), c(3, "c"), out(16, "out"), N(1, "N"), Z(1, "Z");
    ALU(SD("ca", nullptr), a, b, c, out, N, Z);
    drive("aa", a, constant(flag(0), flag(1), flag(2), settled), 0, 0);
    drive("ab", b, constant(flag(3), flag(4), flag(5), settled), 0, 0);
    drive("ac", c, constant(flag(6), flag(7), 0, settled), 0, 0);
    probe("da", out);
    probe("db", N);
    probe("dc", Z);
}

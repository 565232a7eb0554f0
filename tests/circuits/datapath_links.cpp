// The two links on one constant word: Link16 on all of it, Link3 on its low
// three bits. Flags (-u): 0 the word, 1 its XXX bits, 2 its HIZ bits (both
// from 200 on).
#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

void simnet()
{
    Signal in(16, "in"), out16(16, "out16"), out3(3, "out3");
    Link16(SD("ca", nullptr), in, out16);
    Link3(SD("cb", nullptr), datapath::bitRange(in, 2, 0), out3);
    drive("aa", in, constant(flag(0), flag(1), flag(2), 200), 0, 0);
    probe("da", out16);
    probe("db", out3);
}

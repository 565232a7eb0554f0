// The memory with its inputs stepping at 300 and 600. Flags (-u): 0 MReq and
// 1 Read as three bits each (bit 0 before 300, bit 1 until 600, bit 2 after),
// 2 Addr until 600, 3 Addr after, 4 DataIn, 5 DataIn's XXX bits, 6 DataIn's
// HIZ bits, 7 Addr's XXX bits; XXX and HIZ bits are ZERO until 200.
#include "Datapath.h"
#include "datapath_stimulus.h"

using namespace stimulus;

namespace {
Waveform phases(unsigned bits)
{
    Waveform w;
    w.before = bits & 1u;
    w.between = bits >> 1 & 1u;
    w.after = bits >> 2 & 1u;
    return w;
}
}

void simnet()
{
    Signal MReq(1, "MReq"), Read(1, "Read"), Addr(16, "Addr"), DataIn(16, "DataIn");
    Signal DataOut(16, "DataOut"), enTriLink(1, "enTriLink"), enTriROM(1, "enTriROM"),
        enTriRAM(1, "enTriRAM");
    Memory(SD("ma", nullptr), MReq, Read, Addr, DataIn, DataOut, enTriLink, enTriROM, enTriRAM);

    drive("aa", MReq, phases(flag(0)), 300, 600);
    drive("ab", Read, phases(flag(1)), 300, 600);
    Waveform a;
    a.before = a.between = flag(2);
    a.after = flag(3);
    a.xxx = flag(7);
    a.indeterminateAt = 200;
    drive("ac", Addr, a, 600, 600);
    drive("ad", DataIn, constant(flag(4), flag(5), flag(6), 200), 0, 0);
    probe("da", DataOut);
    probe("db", enTriLink);
    probe("dc", enTriROM);
    probe("dd", enTriRAM);
}

// Bus ownership: three buffers take turns on one bus, enabled by PowerOn
// sources; a second pair fights over a bus that was never claimed.
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    Signal enA(1, "enA"), enB(1, "enB"), enC(1, "enC");
    Signal bus(1, "bus"), bus2(1, "bus2"), finish(1, "finish");
    PowerOn(SD("aa", nullptr), enA, 100, One);
    PowerOn(SD("ab", nullptr), enB, 200, Zero);
    PowerOn(SD("ac", nullptr), enC, 300, Zero);
    Tsb(SD("ta", nullptr), One, enA, bus);
    Tsb(SD("tb", nullptr), Zero, enB, bus);
    Tsb(SD("tc", nullptr), One, enC, bus);
    Tsb(SD("td", nullptr), One, One, bus2);
    Tsb(SD("te", nullptr), Zero, One, bus2);
    Probe(SD("pb", nullptr), bus, "", 0, nullptr);
    Probe(SD("pc", nullptr), bus2, "", 0, nullptr);
    PowerOn(SD("za", nullptr), finish, 400, Zero);
    Stop(SD("zb", nullptr), finish);
}

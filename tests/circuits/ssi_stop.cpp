// Stop components on HIZ and XXX do nothing; the one on a wire that becomes
// ONE ends the run in that cycle while a clock would go on.
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    Signal h(1, "h"), x(1, "x"), k(1, "k"), f(1, "f");
    Signal xx(1, XXX, 1, "xx");
    Tsb(SD("aa", nullptr), One, Zero, h);
    Or(SD("ab", nullptr), xx, x);
    Stop(SD("ac", nullptr), h);
    Stop(SD("ad", nullptr), x);
    Clock(SD("ae", nullptr), k, 30, 20, 100, Zero);
    PowerOn(SD("af", nullptr), f, 100, Zero);
    Stop(SD("ag", nullptr), f);
    Probe(SD("ba", nullptr), h, "", 0, nullptr);
    Probe(SD("bb", nullptr), x, "", 0, nullptr);
    Probe(SD("bc", nullptr), k, "", 0, nullptr);
    Probe(SD("bd", nullptr), f, "", 0, nullptr);
}

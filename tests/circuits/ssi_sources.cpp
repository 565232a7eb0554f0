// Sources without keys: switches and a pulser put out their init values,
// a PowerOn fires once, two clocks run. Ended by the stop time.
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    Signal s0(1, "s0"), s1(1, "s1"), pu(1, "pu"), pw(1, "pw");
    Signal k0(1, "k0"), k1(1, "k1");
    Switch(SD("aa", nullptr), s0, '0', Zero, "");
    Switch(SD("ab", nullptr), s1, '1', One, "");
    Pulser(SD("ac", nullptr), pu, 'p', 50, Zero);
    PowerOn(SD("ad", nullptr), pw, 100, Zero);
    Clock(SD("ae", nullptr), k0, 30, 20, 100, Zero);
    Clock(SD("af", nullptr), k1, 30, 20, 100, One);
    Probe(SD("ba", nullptr), s0, "", 0, nullptr);
    Probe(SD("bb", nullptr), s1, "", 0, nullptr);
    Probe(SD("bc", nullptr), pu, "", 0, nullptr);
    Probe(SD("bd", nullptr), pw, "", 0, nullptr);
    Probe(SD("be", nullptr), k0, "", 0, nullptr);
    Probe(SD("bf", nullptr), k1, "", 0, nullptr);
}

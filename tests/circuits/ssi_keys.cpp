// Key presses through the switch table: a tester presses b (the middle bit
// of a three-bit switch bound to a) and p (a pulser) at every on edge of a
// clock. Ended by the stop time.
#include "Signal.h"
#include "Schmtc.h"
#include "ssi_keypress.h"

void simnet()
{
    Signal trigger(1, "trigger"), s(3, "s"), pu(1, "pu");
    Clock(SD("aa", nullptr), trigger, 30, 20, 100, Zero);
    Switch(SD("ab", nullptr), s, 'a', Zero, "");
    Pulser(SD("ac", nullptr), pu, 'p', 50, Zero);
    ssiTest::Presser(SD("ad", nullptr), trigger, 'b');
    ssiTest::Presser(SD("ae", nullptr), trigger, 'p');
    Probe(SD("ba", nullptr), s, "", 0, nullptr);
    Probe(SD("bb", nullptr), pu, "", 0, nullptr);
}

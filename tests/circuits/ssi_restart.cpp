// A switch flipped by a key press, then one restart: the switch shows its
// init value again and the run starts over at time 0.
#include "Signal.h"
#include "Schmtc.h"
#include "ssi_keypress.h"

void simnet()
{
    Signal trigger(1, "trigger"), r(1, "r"), w(1, "w");
    Clock(SD("aa", nullptr), trigger, 30, 20, 100, Zero);
    Switch(SD("ab", nullptr), r, 'r', Zero, "");
    ssiTest::Presser(SD("ac", nullptr), trigger, 'r');
    PowerOn(SD("ad", nullptr), w, 60, Zero);
    ssiTest::Restarter(SD("ae", nullptr), w);
    Probe(SD("ba", nullptr), r, "", 0, nullptr);
}

// Small-scale delays: an inverter chain from One, and an And whose request
// equals its output's reset value. A PowerOn and Stop end the run.
#include "Signal.h"
#include "Schmtc.h"

void simnet()
{
    Signal n1(1, "n1"), n2(1, "n2"), fresh(1, "fresh"), a(1, "a");
    Signal finish(1, "finish");
    Not(SD("aa", nullptr), One, n1);
    Not(SD("ab", nullptr), n1, n2);
    And(SD("ac", nullptr), (One, fresh), a);
    Probe(SD("ba", nullptr), n1, "", 0, nullptr);
    Probe(SD("bb", nullptr), n2, "", 0, nullptr);
    Probe(SD("bc", nullptr), a, "", 0, nullptr);
    PowerOn(SD("ca", nullptr), finish, 30, Zero);
    Stop(SD("cb", nullptr), finish);
}

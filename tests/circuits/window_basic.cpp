// A switch on key a at aa, a probe of its output at bb, and a module box at
// ab whose only content, a probe of One, lies one display level deeper.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Signal s(1, "s");
    Switch(SD("aa", nullptr), s, 'a', Zero, "");
    Probe(SD("bb", nullptr), s, "", 0, nullptr);
    SD box("ab", nullptr);
    Module(box, "box", s, Signal(0, "UnNamed"));
    Probe(SD(box, "aa", nullptr), One, "", 0, nullptr);
}

// A clock that never stops, alone in a module box: at display level 1 only
// the box is drawn and nothing is painted, so with the time line on (-t)
// the text of the time line is the only request of every cycle.
#include "Signal.h"
#include "Schmtc.h"
#include "Sim.h"

void simnet()
{
    Signal k(1, "k");
    SD box("aa", nullptr);
    Module(box, "box", k, Signal(0, "UnNamed"));
    Clock(SD(box, "aa", nullptr), k, 30, 20, 100, Zero);
}
